#include "platform/services/outside_services.h"

#include "platform/services/advertising_id_service.h"
#include "platform/services/attribution_service.h"

OutsideServices::OutsideServices() = default;
OutsideServices::~OutsideServices() = default;
OutsideServices& OutsideServices::operator=(OutsideServices&&) noexcept = default;

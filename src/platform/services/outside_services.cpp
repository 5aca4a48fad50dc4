#include "platform/services/outside_services.h"

OutsideServices::OutsideServices() = default;
OutsideServices::~OutsideServices() = default;

/*
 * Defines the special members of the struct here, where the included headers make each service
 * type complete. A unique_ptr needs the complete type to delete its object, and the struct's own
 * header has just forward declarations.
 */
#include "platform/services/outside_services.h"

#include "platform/services/advertising_id_service.h"
#include "platform/services/analytics_service.h"
#include "platform/services/app_open_ads_service.h"
#include "platform/services/attribution_service.h"
#include "platform/services/consent_service.h"
#include "platform/services/mediated_ads_service.h"
#include "platform/services/notification_service.h"
#include "platform/services/remote_values_service.h"
#include "platform/services/review_service.h"
#include "platform/services/store_service.h"

OutsideServices::OutsideServices() = default;
OutsideServices::~OutsideServices() = default;
OutsideServices& OutsideServices::operator=(OutsideServices&&) noexcept = default;

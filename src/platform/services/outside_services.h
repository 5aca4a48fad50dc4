/// The services beyond the device, each behind an interface of this folder. `app/` fills them in
/// before the first frame. They are only declared here, so that a change to one interface does not
/// rebuild the whole game; include its header to call it.
#pragma once

#include <memory>

class AdvertisingIdService;
class AnalyticsService;
class AppOpenAdsService;
class AttributionService;
class ConsentService;
class MediatedAdsService;
class NotificationService;
class RemoteValuesService;
class ReviewService;
class StoreService;

struct OutsideServices {
  OutsideServices();
  ~OutsideServices();
  OutsideServices& operator=(OutsideServices&&) noexcept;

  std::unique_ptr<AdvertisingIdService> advertisingId;
  std::unique_ptr<AnalyticsService> analytics;
  std::unique_ptr<AppOpenAdsService> appOpenAds;
  std::unique_ptr<AttributionService> attribution;
  std::unique_ptr<ConsentService> consent;
  std::unique_ptr<MediatedAdsService> mediatedAds;
  std::unique_ptr<NotificationService> notifications;
  std::unique_ptr<RemoteValuesService> remoteValues;
  std::unique_ptr<ReviewService> review;
  std::unique_ptr<StoreService> store;
};

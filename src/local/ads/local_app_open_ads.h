#pragma once

#include "platform/services/app_open_ads_service.h"

/// Serves test cards in place of app-open ads, following "local.ads" as the mediated ones do.
class LocalAppOpenAds : public AppOpenAdsService {
 public:
  void Start(std::function<void()> onReady) override;
  void Load(const std::string& unitId, LoadAnswer onLoaded) override;
};

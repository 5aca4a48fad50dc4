/*
 * Prepares the services in two parts. SetUpServices loads the shop's catalogue and registers two
 * hooks, and AddServiceObjects builds one parent node with a child for each service.
 */
#include "services/services_setup.h"

#include "engine/runtime.h"
#include "engine/scene/node.h"
#include "framework/behaviours/keep_across_scenes_object.h"
#include "framework/time/daily_reset.h"
#include "model/model_links.h"
#include "platform/platform.h"
#include "services/ads/admob_ads.h"
#include "services/ads/ads_manager.h"
#include "services/ads/level_play_ads.h"
#include "services/analytics/firebase_utils.h"
#include "services/remote/firebase_remote_config.h"
#include "services/shop/my_iap_manager.h"
#include "services/shop/shop_data.h"

namespace {

void AddAds(Node& node) {
  const Settings::Monetization& ids = Runtime::Host().settings.monetization;
  node.Add<AdsManager>();
  node.AddChild("LevelPlayAds").Add<LevelPlayAds>().adsCfg = {
      .androidTestId = ids.androidTestId,
      .iOSTestId = ids.iOSTestId,
      .androidUnitId = ids.androidUnitId,
      .iOSUnitId = ids.iOSUnitId,
      .showBannerAfterLoaded = false,  // no screen leaves room for one
  };
  node.AddChild("AdmobAds").Add<AdmobAds>().appOpenAdUnitId = ids.appOpenAdUnitId;
}

}  // namespace

void SetUpServices() {
  // The result is dropped because the call is made for its loading: a bad catalogue throws here
  // and not when the shop is first used.
  ShopData::Instance();
  DailyReset::Register("shop ads", ShopData::ResetAdsCounts);
  // The model gets a function and not a value, so each call reads what the remote field holds by
  // then.
  ModelLinks::Current().showButtonPause = [] {
    return FirebaseRemoteConfig::Instance().show_button_pause;
  };
}

void AddServiceObjects(Node& sceneRoot) {
  Node& services = sceneRoot.AddChild("Services");
  // Sits on the parent, so the service nodes below stay with it when the scene changes.
  services.Add<KeepAcrossScenesObject>();
  AddAds(services.AddChild("AdsManager"));
  services.AddChild("FirebaseUtils").Add<FirebaseUtils>();
  services.AddChild("FirebaseRemoteConfig").Add<FirebaseRemoteConfig>();
  services.AddChild("MyIAPManager").Add<MyIAPManager>();
}

/*
 * Replaces the platform's outside services with local ones and adds the component that delivers
 * their delayed answers. The services find the host, its settings and its outbox through
 * Runtime::Host(), so the host must exist before this is called.
 */
#include "local/local_services.h"

#include "engine/runtime.h"
#include "engine/scene/scenes.h"
#include "local/ads/local_app_open_ads.h"
#include "local/ads/local_mediated_ads.h"
#include "local/attribution/local_advertising_id.h"
#include "local/attribution/local_attribution.h"
#include "local/consent/local_consent_service.h"
#include "local/links/local_url_opener.h"
#include "local/local_analytics.h"
#include "local/local_answers.h"
#include "local/local_notifications.h"
#include "local/local_remote_values.h"
#include "local/review/local_review_service.h"
#include "local/store/local_store_service.h"
#include "platform/platform.h"

void InstallLocalServices() {
  // Without this component the queued answers would never be delivered. Its node is kept across
  // scenes because an answer may fall due after the scene has changed.
  Node& answers = Scenes::ActiveRoot().AddChild("LocalAnswers");
  answers.Add<LocalAnswers>();
  Scenes::Keep(answers);

  Platform& host = Runtime::Host();
  // The device's opener moves into the new one, which still needs it for web addresses. A second
  // call would wrap the wrapper again.
  host.urlOpener = std::make_unique<LocalUrlOpener>(std::move(host.urlOpener));
  OutsideServices& services = host.services;
  services.advertisingId = std::make_unique<LocalAdvertisingId>();
  services.analytics = std::make_unique<LocalAnalytics>();
  services.appOpenAds = std::make_unique<LocalAppOpenAds>();
  services.attribution = std::make_unique<LocalAttribution>();
  services.consent = std::make_unique<LocalConsentService>();
  services.mediatedAds = std::make_unique<LocalMediatedAds>();
  services.notifications = std::make_unique<LocalNotifications>();
  services.remoteValues = std::make_unique<LocalRemoteValues>();
  services.review = std::make_unique<LocalReviewService>();
  services.store = std::make_unique<LocalStoreService>();
}

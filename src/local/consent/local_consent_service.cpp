/*
 * Acts out a consent service from a local setting: UpdateInformation turns the setting into a
 * status, the status decides whether a form is available, and ShowForm asks the player, records
 * the choices and moves the status to obtained.
 */
#include "local/consent/local_consent_service.h"

#include "engine/runtime.h"
#include "local/consent/local_consent.h"
#include "local/local_answers.h"
#include "platform/json/json_record.h"
#include "platform/platform.h"

namespace {

using ConsentSetting = Settings::Local::Consent;

constexpr int INTERNAL_ERROR = 1;

}  // namespace

void LocalConsentService::UpdateInformation(const ConsentRequest& /*request*/, Answer onUpdated) {
  LocalAnswers::OnMainThread([this, onUpdated] {
    const ConsentSetting setting = Runtime::Host().settings.local.consent;
    // An error leaves the status as it was before the request.
    if (setting == ConsentSetting::Error)
      return onUpdated(ConsentError{INTERNAL_ERROR, "Test error"});
    _status =
        setting == ConsentSetting::Required ? ConsentStatus::Required : ConsentStatus::NotRequired;
    onUpdated(std::nullopt);
  });
}

bool LocalConsentService::IsFormAvailable() const {
  // An answered form stays available, so the player can be asked again.
  return _status == ConsentStatus::Required || _status == ConsentStatus::Obtained;
}

void LocalConsentService::LoadForm(Answer onLoaded) {
  // There is nothing to load, so this reports success. It answers on a worker, unlike the other
  // two, so the callback must not count on the main thread.
  LocalAnswers::OnWorker([onLoaded] { onLoaded(std::nullopt); });
}

void LocalConsentService::ShowForm(Answer onDismissed) {
  LocalConsent::Ask([this, onDismissed](std::string_view answer, ConsentChoices choices) {
    // As with a real form, consent counts as obtained whatever the player chose; the choices
    // themselves are for the ad networks.
    _status = ConsentStatus::Obtained;
    Runtime::Host().outbox.Append(
        "consent", answer,
        {{"personalisedAds", choices.personalisedAds}, {"measurement", choices.measurement}});
    LocalAnswers::OnMainThread([onDismissed] { onDismissed(std::nullopt); });
  });
}

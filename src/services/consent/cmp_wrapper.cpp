/*
 * Runs the consent check as a chain of service callbacks: update the information, load the form,
 * show it, and handle its dismissal. Every path is meant to finish in PassConsentCheck or
 * GoOnWithoutAds, which both release the pause and run the caller's continuation. Only
 * PassConsentCheck stores the flag that lets later starts skip the chain. A check that went on
 * without ads can still pass later, through TryLoadConsentForm.
 */
#include "services/consent/cmp_wrapper.h"

#include <boost/describe.hpp>
#include <utility>

#include "engine/core/per_run.h"
#include "engine/runtime.h"
#include "framework/device/device_facts.h"
#include "framework/scheduling/execute_on_main_thread.h"
#include "platform/log.h"
#include "platform/platform.h"

BOOST_DESCRIBE_ENUM(ConsentStatus, Unknown, NotRequired, Required, Obtained)

namespace {

struct StoredConsent {
  BooleanVar isGdprShown{"CMDShown", false};
};

ConsentService& Service() { return *Runtime::Host().services.consent; }

void LogError(const ConsentError& error) {
  Log::Error("[CMP] {}. Code: {}", error.message, error.code);
}

// Holds only for a failed information update: these two codes pass the check, and any other code
// goes on without ads.
bool PassesAnyway(const ConsentError& error) { return error.code == 2 || error.code == 3; }

}  // namespace

BooleanVar& CmpWrapper::IsGdprShown() { return PerRun<StoredConsent>().isGdprShown; }

void CmpWrapper::ShowConsentPopup(std::function<void()> onConsentCheckPassed) {
  _onConsentCheckPassed = std::move(onConsentCheckPassed);
  // With the flag stored by an earlier run, the continuation runs before this call returns and the
  // service is not asked.
  if (IsGdprShown().Value()) return PassConsentCheck();
  CheckConsentInformation();
}

void CmpWrapper::TryLoadConsentForm() {
  // Does nothing until an information update has succeeded. After a pass it only passes again,
  // with no continuation left to run.
  if (_finishedCheckConsentInfo) LoadConsentForm();
}

void CmpWrapper::CheckConsentInformation() {
  Service().UpdateInformation({.isUnderAgeOfConsent = false, .debugAsEea = true},
                              [this](Outcome error) { OnConsentInfoUpdated(error); });
  Log::Info("[CMP] Updating consent info...");
}

void CmpWrapper::OnConsentInfoUpdated(const Outcome& error) {
  if (error) {
    LogError(*error);
    return PassesAnyway(*error) ? PassConsentCheck() : GoOnWithoutAds();
  }
  _finishedCheckConsentInfo = true;
  const ConsentStatus status = Service().Status();
  // Two pairs end the check here: a form with Obtained, and no form with NotRequired. Any other
  // pair, such as a form with Required or no form with Unknown, goes on to LoadConsentForm.
  if (Service().IsFormAvailable()) {
    if (status == ConsentStatus::Obtained) return PassConsentCheck();
    Log::Info("[CMP] Consent form available, consent {}obtained",
              _consentCheckPassed ? "" : "not ");
  } else if (status == ConsentStatus::NotRequired) {
    PassConsentCheck();
    return Log::Info("[CMP] Consent form not required");
  }
  LoadConsentForm();
}

void CmpWrapper::LoadConsentForm() {
  if (!IsAttAllowed() || _consentCheckPassed) return PassConsentCheck();
  // Taken before the request, so the game is already held while the form loads. Both ends of the
  // check give it back.
  _pause.Take();
  Log::Info("[CMP] Setting time scale to 0 to wait for form completion.");
  Service().LoadForm([this](Outcome error) {
    // The service's answer is queued, so OnLoadConsentForm runs on the main thread.
    ExecuteOnMainThread::RunOnMainThread().Enqueue([this, error] { OnLoadConsentForm(error); });
  });
  Log::Info("[CMP] Loading consent form...");
}

void CmpWrapper::OnLoadConsentForm(const Outcome& error) {
  if (error) {
    LogError(*error);
    return TrySkipConsentCheck();
  }
  Log::Info("[CMP] Consent form loaded");
  // Changes what a later error means: TrySkipConsentCheck passes the check while no form has
  // loaded, but goes on without ads once one has.
  _hasConsentForm = true;
  switch (Service().Status()) {
    case ConsentStatus::Required:
      Service().ShowForm([this](Outcome failure) { OnFormDismissed(failure); });
      return Log::Info("[CMP] Consent form required, showing form");
    case ConsentStatus::NotRequired:
    case ConsentStatus::Obtained:
      PassConsentCheck();
      return Log::Info("[CMP] Consent form either completed or not required");
    case ConsentStatus::Unknown:
      return GoOnWithoutAds();
  }
}

void CmpWrapper::OnFormDismissed(const Outcome& error) {
  if (error) {
    LogError(*error);
    return TrySkipConsentCheck();
  }
  PassConsentCheck();
  Log::Info("[CMP] Consent check passed. Status: {}",
            boost::describe::enum_to_string(Service().Status(), "Unknown"));
}

void CmpWrapper::TrySkipConsentCheck() {
  Log::Info("[CMP] Trying to skip consent check...");
  if (_consentCheckPassed) return;
  if (_hasConsentForm) return GoOnWithoutAds();
  PassConsentCheck();
  Log::Info("[CMP] Consent check skipped");
}

void CmpWrapper::PassConsentCheck() {
  _pause.Release();
  _consentCheckPassed = true;
  // A late pass overrides an earlier end without an answer. Both flags are set before the
  // continuation, which may read them.
  _consentCheckFailed = false;
  Log::Info("[CMP] Setting time scale to 1 as consent check has been passed.");
  RunContinuation();
  // Stored last, so on a first pass the continuation still reads the old value, false.
  IsGdprShown().SetValue(true);
}

void CmpWrapper::GoOnWithoutAds() {
  _pause.Release();
  _consentCheckFailed = true;
  Log::Warning("[CMP] No answer to the consent check; going on without ads.");
  RunContinuation();
}

void CmpWrapper::RunContinuation() {
  // Empties the member before the call, so a second end runs nothing, and a continuation that
  // calls ShowConsentPopup keeps the new one it stores.
  if (const auto continuation = std::exchange(_onConsentCheckPassed, {})) continuation();
}

bool CmpWrapper::IsAttAllowed() {
  // On iOS the stored preference must be "1"; otherwise LoadConsentForm passes the check without a
  // form. Other platforms are always allowed.
  return !GameUtils::IsIOS() || Runtime::Host().prefs.Get("allow_att") == "1";
}

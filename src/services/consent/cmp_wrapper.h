#pragma once

#include <functional>
#include <optional>

#include "framework/singletons/singleton.h"
#include "framework/storage/setting_var.h"
#include "framework/time/game_pause.h"
#include "platform/services/consent_service.h"

/// Asks for the player's consent to ads, once per install, and holds the game at time scale 0
/// while the form is up. The check always ends: when it can neither pass nor be skipped, the game
/// goes on without ads, and the next start asks again. The answer may come late, in the lobby or
/// in a battle, so the check gives back only the hold that it took itself.
class CmpWrapper : public Singleton<CmpWrapper> {
 public:
  /// The check has passed on this install.
  static BooleanVar& IsGdprShown();

  /// The continuation runs once, when the check has ended either way.
  void ShowConsentPopup(std::function<void()> onConsentCheckPassed);
  bool ConsentCheckPassed() const { return _consentCheckPassed; }
  /// The check ended without an answer, so no ad service may start in this run.
  bool ConsentCheckFailed() const { return _consentCheckFailed; }
  void TryLoadConsentForm();

 private:
  using Outcome = std::optional<ConsentError>;

  void CheckConsentInformation();
  void OnConsentInfoUpdated(const Outcome& error);
  void LoadConsentForm();
  void OnLoadConsentForm(const Outcome& error);
  void OnFormDismissed(const Outcome& error);
  void TrySkipConsentCheck();
  void PassConsentCheck();
  void GoOnWithoutAds();
  void RunContinuation();
  static bool IsAttAllowed();

  std::function<void()> _onConsentCheckPassed;
  bool _consentCheckPassed = false;
  bool _consentCheckFailed = false;
  bool _finishedCheckConsentInfo = false;
  bool _hasConsentForm = false;
  GamePause _pause;
};

/// The place of the tracking request of iOS; this build has nothing to ask.
class AttPermistsionRequest {
 public:
  static void RequestAttPopup() {}
};

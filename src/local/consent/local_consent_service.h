#pragma once

#include "platform/services/consent_service.h"

/// Answers the consent check as "local.consent" says. At "error" the information cannot be
/// updated, in a way that does not let the check pass.
class LocalConsentService : public ConsentService {
 public:
  void UpdateInformation(const ConsentRequest& request, Answer onUpdated) override;
  ConsentStatus Status() const override { return _status; }
  bool IsFormAvailable() const override;
  void LoadForm(Answer onLoaded) override;
  void ShowForm(Answer onDismissed) override;

 private:
  ConsentStatus _status = ConsentStatus::Unknown;
};

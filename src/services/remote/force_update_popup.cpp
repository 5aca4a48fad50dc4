/*
 * Shows the update request in a required form with only the OK button or an optional one that can
 * be cancelled, and opens the store page on OK.
 */
#include "services/remote/force_update_popup.h"

#include <utility>

#include "engine/runtime.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "platform/store_page.h"

void ForceUpdatePopup::Start() {
  okBtn->onClick.AddListener(this, &ForceUpdatePopup::OpenDownloadPage);
  cancelBtn->onClick.AddListener(this, &ForceUpdatePopup::Cancel);
}

void ForceUpdatePopup::ShowViewsOnlyOk(const ForceUpdateCfg& cfg) { Show(cfg, false); }

void ForceUpdatePopup::ShowViewsWithOkCancel(const ForceUpdateCfg& cfg,
                                             std::function<void()> onCancel) {
  _onCancel = std::move(onCancel);
  Show(cfg, true);
}

void ForceUpdatePopup::Show(const ForceUpdateCfg& cfg, bool isOptional) {
  // Copied because OpenDownloadPage needs the address later, when the caller's object may be gone.
  _cfg = cfg;
  cancelBtn->GetNode().SetActive(isOptional);
  optionalTxt->GetNode().SetActive(isOptional);
  requiredTxt->GetNode().SetActive(!isOptional);
  Open();
}

void ForceUpdatePopup::OpenDownloadPage() { OpenStorePage(Runtime::Host(), _cfg.DownloadUrl()); }

void ForceUpdatePopup::Cancel() {
  Close();
  // The popup is closed first, and the callback is taken out before it runs, so it runs at most
  // once and may show the popup again.
  if (const auto onCancel = std::exchange(_onCancel, {})) onCancel();
}

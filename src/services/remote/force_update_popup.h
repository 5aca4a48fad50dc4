#pragma once

#include <functional>

#include "framework/views/ui_popup.h"
#include "services/remote/force_update_cfg.h"

class Button;
class Text;

/// Asks the player to update the app. It stands hidden in the loading scene until one of its two
/// show operations opens it.
class ForceUpdatePopup : public UIPopup<ForceUpdatePopup> {
 public:
  Ref<Button> okBtn;
  Ref<Button> cancelBtn;
  /// One of these two is shown.
  Ref<Text> requiredTxt;
  Ref<Text> optionalTxt;

  /// For an update that the player cannot do without.
  void ShowViewsOnlyOk(const ForceUpdateCfg& cfg);
  /// `onCancel` runs while the popup is still closing.
  void ShowViewsWithOkCancel(const ForceUpdateCfg& cfg, std::function<void()> onCancel);

 private:
  void Start() override;

  void Show(const ForceUpdateCfg& cfg, bool isOptional);
  void OpenDownloadPage();
  void Cancel();

  ForceUpdateCfg _cfg;
  std::function<void()> _onCancel;
};

/// Lays the popup out, hidden, over the whole of `canvas`.
ForceUpdatePopup& AddForceUpdatePopup(RectTransform& canvas);

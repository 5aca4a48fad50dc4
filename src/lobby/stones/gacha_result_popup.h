/// Reveals stones one by one, whether they were summoned or won. It only shows them: the caller
/// has given them to the player already. It cannot be closed before the last one.
#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/template.h"
#include "framework/views/ui_popup.h"
#include "model/stones/drop_item.h"

class AnimationCallBack;
class Button;
class ClipPlayer;
class GachaStoneItem;
class Text;

class GachaResultPopup : public UIPopup<GachaResultPopup> {
 public:
  static constexpr std::string_view SHAKE_CLIP = "Shake";

  TemplateOf<GachaStoneItem> gachaItem;
  Ref<RectTransform> content;
  Ref<ClipPlayer> shakeAnim;
  Ref<AnimationCallBack> animCallBack;
  Ref<Button> outCloseBtn;
  /// Describes the stone when there is only one.
  Ref<Node> stoneDetail;
  Ref<Text> stoneNameTxt;
  Ref<Text> stoneInfoTxt;
  float timeBwSpawn = 0.1f;  // seconds

  void ShowViews(std::vector<StoneDropItem> items);
  void OnShakeComplete() { _isOnCameraShake = false; }
  void ClosePopup();
  /// Tells the other screens of the new stones, also when another popup closes this one.
  void OnClose(std::function<void()> onComplete) override;

 private:
  void Start() override;
  Routine IEShowGachaItems(std::vector<StoneDropItem> items);
  void SpawnSlot(const StoneDropItem& item);
  void Describe(const StoneItem& stone);
  void SetComplete(bool isComplete);
  void ClearSlots();

  bool _isOnCameraShake = false;
  bool _isCompleteGacha = false;
};

void LayOutGachaResultPopup(GachaResultPopup& popup);

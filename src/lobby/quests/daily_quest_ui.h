/// The strip on the home screen that shows the current quest, and claims it when tapped.
#pragma once

#include <array>

#include "engine/drawing/sprite.h"
#include "engine/scene/component.h"

class BaseDailyQuest;
class Button;
class DailyQuestData;
class Image;
class Text;

class DailyQuestUI : public Component {
 public:
  Ref<Button> questBtn;
  /// Holds all that is seen; hidden when no quest is left.
  Ref<Node> questFrameGo;
  Ref<Image> questFrameIm;
  /// For a quest that can be claimed, and for one that cannot.
  std::array<Sprite, 2> questFrameSprites;
  Ref<Node> notifyGo;
  Ref<Text> rewardCountTxt;
  Ref<Text> questDescriptionTxt;
  /// Where the gems start their flight.
  Ref<Node> gemIc;
  Ref<DailyQuestData> questData;

  void ShowViews();
  void ClaimQuest();

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

  void OnUpdateQuest(BaseDailyQuest&) { ShowViews(); }
  void OnCompleteAllQuest();
};

/// Fills `parent`, a strip of about 900x140.
DailyQuestUI& AddDailyQuestUI(Node& parent);

/// The skill buttons of the HUD. Each shows its lock, cool-down and price, and is refreshed at
/// every frame of a fight.
#pragma once

#include <functional>
#include <vector>

#include "battle/modes/meat_status.h"
#include "battle/skills/skill_cfg_info.h"
#include "engine/scene/rect_transform.h"

class Button;
class CanvasGroup;
class CustomSelectViews;
class Image;
class Text;

class SkillViewItem : public Component {
 public:
  Ref<CanvasGroup> lockGo;
  Ref<CanvasGroup> hiddenGo;  // the cool-down's cover
  Ref<CanvasGroup> costGo;
  Ref<Image> progressFillIm;
  Ref<Image> skillIcon;
  Ref<Text> skillNameTxt;
  Ref<Text> costTxt;
  Ref<Text> unlockConditionTxt;
  Ref<Button> skillBtn;
  Ref<Button> lockBtn;
  /// Selected while the price can be paid.
  Ref<CustomSelectViews> costSelectView;

  /// `info` is the catalogue's.
  void ShowViews(const SkillCfgInfo& info, std::function<void(SkillType)> onUseSkill);
  void UseSkill();
  void OnUpdateMeat(const MeatStatus& status);

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

  void Refresh();
  bool IsAffordable() const;
  bool IsUsable() const { return _info->IsUnlocked() && _info->IsCanUse() && IsAffordable(); }

  std::function<void(SkillType)> _onUseSkill;
  const SkillCfgInfo* _info = nullptr;
  MeatStatus _cacheMeat;
  bool _shownTut = false;
};

class SkillPanel : public Component {
 public:
  std::vector<Ref<SkillViewItem>> skillViewItems;  // by `SkillType`

 private:
  void OnEnable() override;
  void OnDisable() override;

  void OnUpdateSkills(const std::vector<SkillCfgInfo>& skills);
};

/// A row with a button for each skill of the catalogue; it fills `parent`.
SkillPanel& AddSkillPanel(Node& parent);

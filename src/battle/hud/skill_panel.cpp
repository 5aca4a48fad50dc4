/*
 * Connects the skill catalogue to the buttons of the HUD. The panel hands each item its skill's
 * info and a callback into the catalogue, on enabling and again at each skills signal, and the
 * item redraws itself from that info. Food arrives by a separate signal, which the item caches to
 * tint the price and to judge whether a tap may use the skill.
 */
#include "battle/hud/skill_panel.h"

#include "battle/control/battle_controller.h"
#include "battle/lobby_link.h"
#include "battle/skills/skill_data.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/extensions/ui_extensions.h"
#include "framework/overlays/toast.h"
#include "framework/signals/game_signal.h"
#include "framework/widgets/select_views.h"
#include "services/analytics/firebase_utils.h"

namespace {

bool IsInDungeon() { return BattleController::Instance().ModeType() == GameModeType::BossDungeon; }

}  // namespace

void SkillViewItem::OnEnable() {
  GameSignal::Battle().OnUpdateMeat.AddListener(this, &SkillViewItem::OnUpdateMeat);
}

void SkillViewItem::OnDisable() { GameSignal::Battle().OnUpdateMeat.RemoveListeners(this); }

void SkillViewItem::Start() {
  skillBtn->onClick.AddListener(this, &SkillViewItem::UseSkill);
  lockBtn->onClick.AddListener(this, [this] { Toast::Show(_info->ShowUnlockCondition()); });
}

void SkillViewItem::ShowViews(const SkillCfgInfo& info, std::function<void(SkillType)> onUseSkill) {
  _info = &info;
  _onUseSkill = std::move(onUseSkill);
  Refresh();
}

void SkillViewItem::Refresh() {
  // In the boss dungeon a refresh leaves only the golem's tile showing.
  GetNode().SetActive(_info->skillType == SkillType::SpawnGolem || !IsInDungeon());
  const bool isUnlocked = _info->IsUnlocked();
  GameExtension::Active(*lockGo, !isUnlocked);
  GameExtension::Active(*costGo, isUnlocked);
  GameExtension::Active(*hiddenGo, !_info->IsCanUse());

  // A counter of 3 against a `coolDown` of 12 fills a quarter of the cover.
  progressFillIm->SetFillAmount(_info->timeCooldownCounter / _info->coolDown);
  skillIcon->SetSprite(_info->skillIcon);
  costTxt->SetText(std::to_string(_info->Cost()));
  // `levelUnlock` counts from 0 and the label from 1, so 4 reads "Lv.5".
  unlockConditionTxt->SetText(fmt::format("Lv.{0}", _info->levelUnlock + 1));
  skillNameTxt->SetText(_info->skillName);
}

bool SkillViewItem::IsAffordable() const {
  return static_cast<float>(_info->Cost()) <= _cacheMeat.currentMeat;
}

void SkillViewItem::UseSkill() {
  if (!IsUsable() || !BattleController::IsFighting()) return;
  _onUseSkill(_info->skillType);
  // Redraws at once instead of waiting for the next skills signal.
  Refresh();
  FirebaseUtils::LogEventsAPI("use_skill", {{"type", _info->skillType}});
}

void SkillViewItem::OnUpdateMeat(const MeatStatus& status) {
  // Has to come first, since `IsAffordable` and `IsUsable` both read the cached status. They also
  // read `_info`, so `ShowViews` must have run by then.
  _cacheMeat = status;
  costSelectView->SetIsSelect(IsAffordable());
  // The tutorial waits for a tap that a locked button could never take.
  if (_shownTut || _info->skillType != SkillType::SpawnGolem || !IsUsable()) return;
  // Set before the call and not cleared again, so this item starts the tutorial at most once,
  // however many food signals follow.
  _shownTut = true;
  LobbyLink::Current().startGolemTutorial();
}

void SkillPanel::OnEnable() {
  SkillData::OnUpdateSkills().AddListener(this, &SkillPanel::OnUpdateSkills);
  const std::vector<SkillCfgInfo>& skills = SkillData::GetInstance().skillInfos;
  OnUpdateSkills(skills);
  for (std::size_t i = 0; i < skillViewItems.size(); ++i) {
    skillViewItems[i]->GetNode().SetActive(skills[i].isActiveOnDungeon || !IsInDungeon());
  }
}

void SkillPanel::OnDisable() { SkillData::OnUpdateSkills().RemoveListeners(this); }

void SkillPanel::OnUpdateSkills(const std::vector<SkillCfgInfo>& skills) {
  const auto use = [](SkillType type) { SkillData::GetInstance().UseSkill(type); };
  for (std::size_t i = 0; i < skillViewItems.size(); ++i) {
    // Pairs items and skills by position. `at` throws when there are more items than skills, so
    // the unchecked index in `OnEnable`, which runs after this, stays in range.
    skillViewItems[i]->ShowViews(skills.at(i), use);
  }
}

/*
 * Shows one unit as locked or unlocked, and sells it. ShowViews reads the unlocked state from the
 * player's progress and sets the card from it; UnlockUnit changes that progress and then calls
 * ShowViews again, so a purchase and an ordinary refresh draw the card the same way. While the
 * card is enabled, it listens to the coin balance to keep the button's look in step with the
 * price.
 */
#include "lobby/upgrades/unit_unlock_item.h"

#include "engine/animation/clip_player.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/audio/audio_manager.h"
#include "framework/overlays/toast.h"
#include "framework/text/number_text.h"
#include "framework/widgets/custom_select_button.h"
#include "lobby/effects/reveal_effect.h"
#include "lobby/upgrades/coin_purchase.h"
#include "lobby/upgrades/unit_compare_popup.h"
#include "model/player/player_model.h"
#include "model/player/purse.h"

namespace {

constexpr Color LOCKED_TINT{0.5f, 0.5f, 0.5f, 1};
constexpr std::string_view UNKNOWN_STAT = "???";

}  // namespace

void UnitUnlockItem::Start() {
  unlockBtn->onClick.AddListener(this, &UnitUnlockItem::UnlockUnit);
  infoBtn->onClick.AddListener(this, &UnitUnlockItem::ShowComparePopup);
}

void UnitUnlockItem::OnEnable() {
  PlayerModel::PlayerCoin().onValueChange.AddListener(this, &UnitUnlockItem::OnValueChange);
}

void UnitUnlockItem::OnDisable() { PlayerModel::PlayerCoin().onValueChange.RemoveListeners(this); }

void UnitUnlockItem::OnValueChange(KRNumber value) {
  // The balance can change before the card has a unit.
  if (_unit) unlockBtn->SetIsSelect(value >= _unit->UnlockPrice());
}

float UnitUnlockItem::BuffOf(CharacterStatType stat) {
  return stat == CharacterStatType::Damage ? AttackMultiplier() : HealthMultiplier();
}

KRNumber UnitUnlockItem::GetUnitStatInfo(const GenesisUnit& unit, CharacterStatType stat) {
  return unit.statInfo.Get(stat).initValue * BuffOf(stat);
}

void UnitUnlockItem::ShowViews(const GenesisUnit& unit, TierType type) {
  // Keeps the address, not a copy, so the unit must outlive the card's use of it.
  _unit = &unit;
  _type = type;
  _isUnlocked = PlayerModel::PlayerAgeInfo().IsUnlocked(type);

  unlockBtn->GetNode().SetActive(!_isUnlocked);
  unitNameTxt->GetNode().SetActive(_isUnlocked);
  iconUnit->SetSprite(unit.unitIcon);
  iconUnit->SetColor(_isUnlocked ? Color::White() : LOCKED_TINT);
  priceTxt->SetText(unit.UnlockPrice().FormatStringWithInteger());
  unitNameTxt->SetText(unit.unitName);
  unlockBtn->SetIsSelect(Purse::Coins().Covers(unit.UnlockPrice()));
  frameIm->SetSprite(frameSprites[_isUnlocked ? 0 : 1]);
  ShowStats();
  // Cleared after a locked fill too, so the figures revealed by a purchase are compared with the
  // cached ones instead of counting as a first view.
  _isFirstOpen = false;
}

void UnitUnlockItem::ShowStats() {
  const auto& [damageTxt, healthTxt] = unitStatInfos;
  if (!_isUnlocked) {
    ShowAtOnce(*damageTxt, _atkTween, UNKNOWN_STAT);
    ShowAtOnce(*healthTxt, _hpTween, UNKNOWN_STAT);
    return;
  }
  const float damage = GetUnitStatInfo(*_unit, CharacterStatType::Damage).ToFloat();
  const float health = GetUnitStatInfo(*_unit, CharacterStatType::Health).ToFloat();
  ShowTweenView(*damageTxt, _atkTween, _cacheAtk, damage, /*isAtk=*/true);
  ShowTweenView(*healthTxt, _hpTween, _cacheHp, health, /*isAtk=*/false);
}

// Counts up on growth alone: from 10 to 15 the figure runs, while 15 to 12 or an unchanged value
// appears at once. A first fill stores its value as the starting point for later growth.
void UnitUnlockItem::ShowTweenView(Text& txt, Tween& tween, float last, float next, bool isAtk) {
  if (_isFirstOpen) Cache(isAtk) = next;
  if (_isFirstOpen || next <= last) return ShowAtOnce(txt, tween, StringUtils::FloatToF2(next));

  Count(txt, tween, last, next, isAtk, StringUtils::FloatToF2);
}

void UnitUnlockItem::UnlockUnit() {
  const KRNumber price = _unit->UnlockPrice();
  if (!HasCoinsOrOfferExchange(price)) return;

  AudioManager::Instance().PlayAudio(AudioType::UpgradeButton);
  Purse::Coins().Spend(price);
  // Must come before ShowViews, which reads the unlocked state back.
  PlayerModel::PlayerAgeInfo().UnlockUnit(_type);
  ShowViews(*_unit, _type);
  LogCoinsSpent(price);
  unlockAnim->Play(RevealClip(RevealStrength::Grand));
  onUnlock.Dispatch();
}

void UnitUnlockItem::ShowComparePopup() {
  if (!_isUnlocked) return Toast::Show("Need unlock this unit");
  // The popup opens asynchronously, so the unit and tier are copied now in case the card is
  // refilled meanwhile; the timeline and age are read when it opens.
  UnitComparePopup::OpenViewAsync([unit = _unit, type = _type](UnitComparePopup& popup) {
    const PlayerAgeInfo& progress = PlayerModel::PlayerAgeInfo();
    popup.ShowViews(*unit, progress.currentTimeline, progress.currentBattleAge, type);
  });
}

/*
 * Turns the VIP level into damage and health bonuses and their display text, through a record that
 * is fetched on first use and then kept, so that changes and reads meet in the same object.
 */
#include "model/boosters/booster_item_vip.h"

#include <fmt/format.h>

#include "framework/text/rich_text.h"

namespace {

std::string BonusText(float fraction) {
  // A fraction of 0.1 becomes "+10%".
  return StringUtils::ToColor(fmt::format("+{:g}%", fraction * 100), "#5CD73A");
}

}  // namespace

PlayerInfoBoosterItemVip& BoosterItemVip::PlayerBoosterItemInfoVip() const {
  if (!_playerInfo) _playerInfo = PlayerInfoBoosterItemVip::Create(boosterType, listExpNeedUpgrade);
  return *_playerInfo;
}

float BoosterItemVip::GetBuffDmg() const {
  // Level 0 is a real entry: the bonus before any level is bought.
  return dmgs.at(PlayerBoosterItemInfoVip().currentLevel);
}

float BoosterItemVip::GetBuffHp() const { return hps.at(PlayerBoosterItemInfoVip().currentLevel); }

std::string BoosterItemVip::GetBuffStringDmg() const { return "ATK " + BonusText(GetBuffDmg()); }

std::string BoosterItemVip::GetBuffStringHp() const { return "HP " + BonusText(GetBuffHp()); }

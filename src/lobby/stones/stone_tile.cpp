/*
 * Turns a stone's data into what its picture shows: the sign, the rarity's name, the level with
 * its copies, and the pulsing hint. The functions keep no state and write into the widgets and the
 * tween they are given.
 */
#include "lobby/stones/stone_tile.h"

#include <algorithm>

#include "engine/scene/node.h"
#include "engine/tweens/tween.h"
#include "engine/ui/text.h"
#include "lobby/effects/level_bar.h"
#include "model/stones/stone_item.h"

namespace {

constexpr float PULSE_SCALE = 1.2f;
constexpr float PULSE_TIME = 0.2f;  // seconds each way
// Indexed by the value of StoneRarityType, so the order must follow that enum.
constexpr std::array<std::string_view, RARITY_COUNT> RARITY_NAMES{"Common", "Uncommon",  "Rare",
                                                                  "Epic",   "Legendary", "Godly"};

}  // namespace

Sprite MiniIconOf(const StoneItem& stone, const MiniIconSprites& sprites) {
  // One UnitAttack buff among several is enough for the damage sign.
  const bool raisesDamage =
      std::ranges::count(stone.buffInfos, StoneBuffType::UnitAttack, &StoneBuffInfo::buffType) > 0;
  return sprites[raisesDamage ? 0 : 1];
}

std::string_view RarityName(StoneRarityType rarity) {
  return RARITY_NAMES.at(static_cast<int>(rarity));
}

void ShowStoneLevel(const PlayerStoneInfo& info, Text& levelTxt, Text& amountTxt, Image& bar) {
  levelTxt.SetText(fmt::format("Lv. {}", info.currentLevel));
  ShowLevelBar(bar, amountTxt, info.currentAmount, info.NextExp());
}

void ShowLevelUpHint(Node& hint, Tween& pulse, bool isShown) {
  // The pulse loops forever, so the old one must end before the hint is hidden or gets another.
  pulse.Kill();
  hint.SetActive(isShown);
  if (!isShown) return;
  // A killed pulse can leave the hint at, say, 1.1, and the new one would then swing from there.
  hint.SetLocalScale(1);
  pulse = tween::Scale(hint, PULSE_SCALE, PULSE_TIME).SetLoops(Tween::FOREVER, LoopType::Yoyo);
}

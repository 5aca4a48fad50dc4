/*
 * Plays out a battle in steps of half a second and reports whether it was won, how long it took
 * and what it paid. PlayOut runs the loop and calls a glance function in each step: Fight passes
 * one that reads the lane and taps cards, chests, the crate and skills, while StandBy passes one
 * that does nothing. The fighter reads prices and chests when it is made, so the battle screen
 * must already be open.
 */
#include "play/player/fight.h"

#include <array>

#include "battle/control/battle_controller.h"
#include "battle/skills/skill_cfg_info.h"
#include "battle/units/base_character.h"
#include "engine/core/time.h"
#include "play/driver/driver.h"
#include "play/driver/sight.h"
#include "play/player/hands.h"

namespace {

constexpr double GLANCE_TIME = 0.5;  // seconds
/// Chests, crates and skills can wait this many glances.
constexpr int GLANCES_PER_SURVEY = 4;
constexpr double LONGEST_FIGHT = 600;  // seconds
constexpr int CROWD = 3;               // enemies
constexpr int SHOOTERS_PER_FRONT_UNIT = 1;
/// An enemy to the left of this is about to reach the crystal.
constexpr float DANGER_X = -1;

struct Lane {
  int front = 0;
  int shooters = 0;
  int enemies = 0;
  bool isInDanger = false;
};

Lane LookAtLane() {
  Lane lane;
  for (const Ref<BaseCharacter>& unit : BattleController::Characters()) {
    if (unit->Team() == TeamId::Enemy) {
      ++lane.enemies;
      lane.isInDanger |= unit->GetNode().Position().x < DANGER_X;
    } else {
      // Every tier but the ranger counts as front.
      ++(unit->CharacterType() == TierType::Ranger ? lane.shooters : lane.front);
    }
  }
  return lane;
}

struct Chest {
  std::string button;
  int kills = 0;
};

std::vector<Chest> LookAtChests() {
  constexpr std::string_view LABEL = "ProgressRewardItem.killCountTxt";
  std::vector<Chest> chests;
  for (const auto& [name, text] : ShownTexts()) {
    if (!name.starts_with(LABEL)) continue;
    // The index is carried over from the label to the button: "ProgressRewardItem.killCountTxt#1"
    // yields "ProgressRewardItem.claimBtn#1".
    chests.push_back({"ProgressRewardItem.claimBtn" + name.substr(LABEL.size()), std::stoi(text)});
  }
  return chests;
}

class Fighter {
 public:
  explicit Fighter(Hands& hands) : _hands(hands), _game(hands.game) {
    for (int tier = 0; tier < TIER_COUNT; ++tier) {
      _prices[tier] = hands.Amount(Nth("UnitSpawnItemUI.meatPriceTxt", tier));
    }
  }

  void Glance() {
    const Lane lane = LookAtLane();
    // Every fourth glance is a survey, which makes one in 2 s.
    if (++_glances % GLANCES_PER_SURVEY == 0) {
      _hands.FollowHint();
      OpenChests();
      OpenCrate();
      UseSkills(lane);
    }
    Spawn(lane);
  }

 private:
  double Food() const { return _hands.Amount("MeatProdutionUI.currentMeatTxt").value_or(0); }
  const std::optional<double>& PriceOf(TierType tier) const {
    return _prices[static_cast<int>(tier)];
  }

  bool QuickTap(const std::string& control) {
    const std::optional<Vec2> pixel = ReachablePixelOf(control);
    if (pixel) _game.Tap(*pixel);
    return pixel.has_value();
  }

  TierType Choose(const Lane& lane, double food) const {
    // With two front units and one shooter, 1 < 2 allows a ranger; a second shooter makes it 2 <
    // 2, and the choice falls between rider and melee.
    const bool isCovered = lane.shooters < lane.front * SHOOTERS_PER_FRONT_UNIT;
    if (PriceOf(TierType::Ranger) && isCovered) return TierType::Ranger;
    const std::optional<double>& rider = PriceOf(TierType::Rider);
    const bool cannotWait = lane.isInDanger && lane.front == 0;
    // A rider is worth saving for, unless the crystal is in danger with no front unit and the food
    // falls short; then it is melee.
    return rider && (food >= *rider || !cannotWait) ? TierType::Rider : TierType::Melee;
  }

  void Spawn(const Lane& lane) {
    const double food = Food();
    const TierType tier = Choose(lane, food);
    // Saves up for the chosen unit instead of buying another one.
    if (food < PriceOf(tier).value_or(0)) return;
    _hands.FollowHint();
    QuickTap(Nth("UnitSpawnItemUI.spawnBtn", static_cast<int>(tier)));
  }

  void OpenChests() {
    if (_chests.empty()) return;
    // An empty optional is less than any number, so a count that is not on show leaves the chest
    // shut.
    if (_hands.Amount("LevelProgress.killCountTxt") < _chests.front().kills) return;
    // Dropped only after a tap, so a button out of reach is tried again at the next survey.
    if (QuickTap(_chests.front().button)) _chests.erase(_chests.begin());
  }

  void OpenCrate() {
    if (!_hands.Sees("AirDropFlyingItem") || !_hands.TryTap("AirDropFlyingItem")) return;
    if (_hands.IsOpen("AirDropPopup")) _hands.TryTap("AirDropBuffItem.claimNormalBtn");
  }

  void UseSkills(const Lane& lane) {
    // The golem may cost up to all the food at hand, the other two skills nothing at all.
    if (lane.enemies > 0) UseSkill(SkillType::SpawnGolem, Food());
    if (lane.enemies < CROWD) return;
    // These two are worth less than the fighters that their price would buy.
    if (!UseSkill(SkillType::Stun, 0)) UseSkill(SkillType::Slow, 0);
  }

  bool UseSkill(SkillType skill, double highestPrice) {
    const int index = static_cast<int>(skill);
    const std::optional<double> price = _hands.Amount(Nth("SkillViewItem.costTxt", index));
    return price && *price <= highestPrice && QuickTap(Nth("SkillViewItem.skillBtn", index));
  }

  Hands& _hands;
  Driver& _game;
  /// Empty for a tier that has no card.
  std::array<std::optional<double>, TIER_COUNT> _prices;
  std::vector<Chest> _chests = LookAtChests();
  int _glances = 0;
};

}  // namespace

FightResult Fight(Hands& hands) {
  Fighter fighter(hands);
  return PlayOut(hands, [&] { fighter.Glance(); });
}

FightResult StandBy(Hands& hands) {
  return PlayOut(hands, [] {});
}

FightResult PlayOut(Hands& hands, const std::function<void()>& glance) {
  const double start = Time::RealSinceStartup();
  FightResult result;
  while (!hands.IsOpen("EndGamePopup")) {
    if (result.seconds > LONGEST_FIGHT) throw DriverError("the battle does not end");
    glance();
    hands.game.Wait(GLANCE_TIME);
    result.seconds = Time::RealSinceStartup() - start;
  }
  hands.Await("EndGamePopup.closeBtn");
  result.isWon = hands.game.Shows("VICTORY");
  // Takes the coins if their text is on show, else the leaves, else 0. Read before ClearScreen,
  // while the popup is still open.
  result.reward = hands.Amount("EndGamePopup.coinCollectTxt")
                      .value_or(hands.Amount("EndGamePopup.leafCollectTxt").value_or(0));
  hands.ClearScreen();
  return result;
}

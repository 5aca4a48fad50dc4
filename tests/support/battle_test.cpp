/*
 * Builds a battle scene for tests and gives them short ways to start battles, spawn units and end
 * fights. `SetUp` hands the driver a setup function and a first scene, and the scene's builder
 * then adds the services, audio, battlefield and canvas. Orders go mostly through the battle
 * signals, and the helpers read the result from the battle controller as soon as the dispatch
 * returns. They therefore rely on listeners that run within the dispatch.
 */
#include "support/battle_test.h"

#include "battle/battlefield.h"
#include "battle/crystals/crystal.h"
#include "battle/crystals/crystal_controller.h"
#include "battle/modes/campaign_mode.h"
#include "engine/ui/canvas.h"
#include "framework/audio/audio_manager.h"
#include "framework/theme/frames.h"
#include "services/remote/q_remote.h"
#include "services/services_setup.h"

namespace {

constexpr double TIME_TO_START = 0.5;  // seconds
constexpr double TIME_TO_OPEN = 0.5;
constexpr KRNumber ENDLESS_HEALTH{1, 8};
constexpr KRNumber FATAL_DAMAGE{1, 9};

}  // namespace

void BattleTest::SetUp() {
  // The options must be filled before `Start`, which uses them to build the run. The wait then
  // lets the scene come up before a test gives its first order.
  game.options.firstScene = "BattleScene";
  game.options.setUp = [this](Runtime& run) { SetUpRun(run); };
  game.Start();
  game.Wait(TIME_TO_START);
}

void BattleTest::SetUpRun(Runtime& run) {
  SetUpGame(run);
  // Tests count food from nothing.
  AllTimelineData::GetInstance().timelineDataLst.front().ages.front().foodStart = 0;
  // This only stores the builder. It runs when the scene is loaded, and `AddInterface` then calls
  // the override of the test's own class.
  Scenes::Register("BattleScene", [this](Node& root) {
    AddServiceObjects(root);
    AddAudioManager(root);
    AddBattlefield(root);
    RectTransform& canvas = AddCanvas(root, "Canvas");
    AddInterface(canvas);
    theme::AddOverlays(canvas);
  });
}

void BattleTest::Restart() {
  game.Restart();
  game.Wait(TIME_TO_START);
}

void BattleTest::StartCampaign(int enemyAge, PhaseType phase) {
  GameSignal::Battle().OnStartBattle.Dispatch(GameModeType::Campaign, enemyAge, phase);
}

void BattleTest::StartDungeon(int level, int model) {
  // The player's crystal is spawned for the boss age before the battle begins. The enemy crystal
  // is hidden and the model set afterwards, once the start signal has been handled.
  CrystalController::Instance().SpawnPlayerCrystal(Progress().currentAgeFightBoss);
  GameSignal::Battle().OnStartBattle.Dispatch(GameModeType::BossDungeon, level, PhaseType::None);
  Battle().EnemyCrystal()->GetNode().SetActive(false);
  Battle().modelBoss = model;
}

void BattleTest::CollectResult() {
  // A failed assertion leaves only this function, not the test that called it, so the test goes on
  // with the popup missing.
  ASSERT_TRUE(game.WaitUntil([this] { return game.CanTap("EndGamePopup.closeBtn"); }));
  game.Wait(TIME_TO_OPEN);
  game.Tap("EndGamePopup.closeBtn");
  game.Wait(TIME_TO_OPEN);
}

BaseCharacter& BattleTest::SpawnPlayer(TierType tier) {
  GameSignal::Battle().OnSpawnUnit.Dispatch(BaseGameMode::PlayerGenesisData().Unit(tier));
  // Takes the last character in the list, which is the new one only if the spawn succeeded;
  // otherwise an older unit is returned.
  return *BattleController::Characters().at(BattleController::Characters().size() - 1);
}

BaseCharacter& BattleTest::SpawnEnemy(TierType tier) {
  // The cast to a reference throws `std::bad_cast` when the running mode is not a campaign.
  auto& campaign = dynamic_cast<CampaignMode&>(Battle().CurrentMode());
  const GenesisData& age = AllTimelineData::GetInstance().Age(campaign.EnemyGenesisIndex());
  campaign.SpawnEnemiesByAge(age, {{tier, 1}});
  return *BattleController::Characters().back();
}

std::vector<BaseCharacter*> BattleTest::Units(TeamId team) {
  // The result is a snapshot in the order of `Characters()`; units spawned later are not in it.
  std::vector<BaseCharacter*> units;
  for (const Ref<BaseCharacter>& unit : BattleController::Characters()) {
    if (unit->Team() == team) units.push_back(unit.Get());
  }
  return units;
}

float BattleTest::Stat(const BaseCharacter& unit, CharacterStatType type) {
  return unit.Stats()[type].currentValue.ToFloat();
}

void BattleTest::Kill(ITargetAble& target) { target.TakenDamage(FATAL_DAMAGE); }

void BattleTest::FellCrystal(TeamId team) {
  // Any team but `Enemy` means the player's crystal. The chosen crystal must exist, because its
  // pointer is followed unchecked.
  Kill(team == TeamId::Enemy ? *Battle().EnemyCrystal() : *Battle().PlayerCrystal());
}

void BattleTest::FortifyCrystals() {
  // Reaches just the crystals that stand now, so call it after the battle has started, and again
  // when new ones are spawned.
  for (const Ref<Crystal>& crystal : BattleController::Crystals()) {
    crystal->healthStat = BaseStat::Full(CharacterStatType::Health, ENDLESS_HEALTH);
  }
}

void BattleTest::SetWaveVariant(int variant) {
  quorix::QuorixConfig::Instance<QRemote>().version_ab_test = variant;
}

std::vector<std::string> BattleTest::Popups() const { return game.See()["popups"]; }

/*
 * Puts up at most one crystal per team at that team's anchor, replaces it when the ages change,
 * and hands out health at the start of a fight. Spawning goes through PutUp, which builds the
 * crystal, gives it its team and passes it to AddCrystals; later lookups go by that team. The
 * anchors have to be placed first, which CreateDefaultCrystal sees to. The age remembered with the
 * enemy's crystal supplies its health in StartFight.
 */
#include "battle/crystals/crystal_controller.h"

#include <algorithm>

#include "battle/control/battle_controller.h"
#include "engine/drawing/screen.h"
#include "framework/signals/game_signal.h"
#include "model/ages/timeline_data.h"
#include "model/player/player_model.h"
#include "model/player/upgrade_config.h"
#include "model/stones/stone_data.h"

namespace {

constexpr float PERCENT = 0.01f;

struct ScreenFit {
  float speedByResolution = 1;
};

}  // namespace

float CrystalController::SpeedByResolution() { return PerRun<ScreenFit>().speedByResolution; }

const std::vector<std::string>& CrystalController::CrystalTemplates() {
  return AllTimelineData::GetInstance().GetCurrentTimeline().crystalTemplates;
}

void CrystalController::OnEnable() {
  GameSignal::Battle().EvolveAge.AddListener(this,
                                             &CrystalController::SpawnPlayerCrystalWithEvolveAge);
}

void CrystalController::OnDisable() { GameSignal::Battle().EvolveAge.RemoveListeners(this); }

Crystal* CrystalController::CrystalOf(TeamId team) const {
  const auto crystal = std::ranges::find(_currentCrystals, team, &Crystal::teamId);
  return crystal != _currentCrystals.end() ? crystal->Get() : nullptr;
}

// Half the visible width is the camera's half height times the aspect ratio. With a half height of
// 5 the design shows 2.8125 and a 1080 by 2400 screen 2.25, so the player's anchor moves by
// +0.5625, the enemy's mirrors it, and the speed factor is 0.8. On a wider screen the anchor stays
// and the factor is 1. A second run would start from the moved anchor and shift it again, so
// CreateDefaultCrystal checks the flag.
void CrystalController::GenerateSpawnPosByPosition() {
  const float halfHeight = Camera::Main().orthographicSize;
  const float designed = halfHeight * (baseWidth / baseHeight);
  const float shown = halfHeight * (Screen::Width() / Screen::Height());
  const Vec2 anchor = spawnPointPlayerCrystal->Position();
  const float x = anchor.x - std::min(shown - designed, 0.f);
  spawnPointPlayerCrystal->SetPosition({x, anchor.y});
  spawnPointEnemyCrystal->SetPosition({-x, anchor.y});
  PerRun<ScreenFit>().speedByResolution = std::min(shown / designed, 1.f);
  _isGeneratePos = true;
}

void CrystalController::CreateDefaultCrystal() {
  if (!_isGeneratePos) GenerateSpawnPosByPosition();
  SpawnPlayerCrystal(PlayerModel::PlayerAgeInfo().currentUnlockAge);
  SpawnEnemyCrystal(PlayerModel::PlayerAgeInfo().currentBattleAge);
}

void CrystalController::SpawnPlayerCrystal(int age) {
  PutUp(age, TeamId::Player, *spawnPointPlayerCrystal);
}

void CrystalController::SpawnEnemyCrystal(int age) {
  if (BattleController::Instance().ModeType() == GameModeType::BossDungeon) return;
  PutUp(age, TeamId::Enemy, *spawnPointEnemyCrystal).UpdateHealthBar();
  _enemyGenesis = &AllTimelineData::GetInstance().Age(age);
  GreetNewAge(age);
}

Crystal& CrystalController::PutUp(int age, TeamId team, Node& anchor) {
  const TemplateOf<Crystal> recipe = Assets::FindTemplate(CrystalTemplates().at(age));
  Crystal& crystal = recipe.Instantiate(&anchor);
  crystal.GetNode().SetLocalScale({ForwardOf(team), 1});
  // The team has to be set by now, because AddCrystals does not set it and CrystalOf finds a
  // crystal by its teamId.
  crystal.SetTeam(team);
  AddCrystals(crystal, team);
  return crystal;
}

// Plays the effect once per age, and only while that age is still in its first phase. The list is
// needed because each evolution spawns the enemy's crystal again.
void CrystalController::GreetNewAge(int age) {
  const PlayerAgeInfo& progress = PlayerModel::PlayerAgeInfo();
  const bool isUnfought =
      age == progress.currentBattleAge && progress.currentPhaseType == PhaseType::Phase_1;
  if (!isUnfought || std::ranges::count(_spawnVfxAges, age) > 0) return;
  _spawnVfxAges.push_back(age);
  newAgeVfx->SetActive(true);
}

void CrystalController::AddCrystals(Crystal& crystal, TeamId team) {
  crystal.Init();
  const auto old = std::ranges::find(_currentCrystals, team, &Crystal::teamId);
  if (old == _currentCrystals.end()) {
    _currentCrystals.emplace_back(crystal);
    return;
  }
  // Hidden first, so that it does nothing more in the rest of this frame.
  (*old)->GetNode().SetActive(false);
  (*old)->GetNode().Destroy();
  *old = crystal;
}

void CrystalController::StartFight() {
  // The player's crystal must be up by now. The enemy's may be absent, as in the boss dungeon.
  Ref(PlayerCrystal())->OnCreate(GetBaseHealthPlayerCrystal(), false);
  if (Crystal* enemy = EnemyCrystal()) enemy->OnCreate(_enemyGenesis->enemyCrystalBaseHealth, true);
}

KRNumber CrystalController::GetBaseHealthPlayerCrystal() {
  // The bonus is in percent: 25 gives 25 * 0.01 + 1, or 1.25 times the base health.
  const KRNumber bonus =
      StoneData::GetInstance().GetTotalStoneBuffInfos().at(StoneBuffType::BaseHealth);
  return UpgradeConfig::GetCurrentBaseHealth() * (bonus * PERCENT + 1.f);
}

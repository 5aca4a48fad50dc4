/*
 * Takes a crystal from full health to its fall. TakenDamage lowers the health, reports hits on the
 * enemy crystal and calls Die at the end. Die stops the fight at once, starts the fire and the
 * sinking, and announces the destruction only after the fall time. SetTeam has to come before
 * OnCreate, which picks the collider layer and the text direction by team.
 */
#include "battle/crystals/crystal.h"

#include "battle/control/battle_controller.h"
#include "battle/crystals/building_sprite.h"
#include "battle/units/battle_names.h"
#include "battle/visuals/health_bar.h"
#include "engine/physics/physics.h"
#include "framework/audio/audio_manager.h"
#include "framework/signals/game_signal.h"
#include "model/player/progress_types.h"

namespace {

constexpr float HIT_SHAKE_TIME = 0.5f;  // seconds
constexpr float FALL_TIME = 1.5f;
constexpr float FALL_SHAKE_STRENGTH = 3;
constexpr int SHAKE_VIBRATO = 10;
constexpr float SHAKE_RANDOMNESS = 1;
constexpr float PHASE_1_HEALTH = 0.05f;
constexpr float PHASE_2_HEALTH = 0.2f;

// With 1000 health the enemy crystal gets 50 in the first phase, 200 in the second and all 1000
// otherwise.
float HealthShareOf(PhaseType phase) {
  if (phase == PhaseType::Phase_1) return PHASE_1_HEALTH;
  return phase == PhaseType::Phase_2 ? PHASE_2_HEALTH : 1;
}

}  // namespace

void Crystal::Init() {
  // Undoes the look that OnFire leaves behind.
  Tint(normal);
  smoke->SetActive(false);
}

void Crystal::SetTeam(TeamId team) {
  teamId = team;
  visualBack->SetTeam(team);
  visualFront->SetTeam(team);
  healthBar->SetTeam(team);
}

void Crystal::OnCreate(KRNumber health, bool crystalEnemy) {
  GetNode().SetActive(true);
  if (crystalEnemy) health *= HealthShareOf(BattleController::Instance().CurrentPhaseType());
  healthStat = BaseStat::Full(CharacterStatType::Health, health);
  healthBar->Setup(healthStat, true);
  SetLayerNames();
  healthBar->UpdateTextScaleFlip(ForwardOf(teamId));
}

void Crystal::SetLayerNames() {
  using namespace LayerNames;
  colliderGo->SetLayer(Physics::Layer(teamId == TeamId::Enemy ? ENEMY_CRYSTAL : PLAYER_CRYSTAL));
}

void Crystal::TakenDamage(KRNumber damage) {
  // Once the battle has a result, blows that still land change nothing, so they cannot fell the
  // other crystal.
  if (IsDie() || !BattleController::IsFighting()) return;
  KRNumber& health = healthStat.currentValue;
  const KRNumber taken = damage * DAMGE_PERCENT_TO_CRYSTAL;
  // Listeners hear only of health that was there to lose: a blow of 50 on 30 health is reported as
  // 30.
  const KRNumber applied = taken >= health ? health : taken;
  health -= taken;
  // A standing crystal never shows 0.
  if (!IsDie() && health < KRNumber::One()) health = KRNumber::One();

  healthBar->UpdateHealthBar(healthStat);
  // Sent before Die, so the last blow is reported before the fight is stopped.
  if (teamId == TeamId::Enemy) GameSignal::Battle().OnEnemyCrystalChange.Dispatch(*this, applied);
  Blink(HIT_SHAKE_TIME, 1);
  if (IsDie()) Die();
}

// Each shake starts from the resting place, or a hail of blows would walk the building away.
void Crystal::Blink(float duration, float fStrength) {
  _tween.Kill();
  GetNode().SetLocalPosition({0, 0});
  _tween =
      tween::Shake(GetNode(), duration, Strength() * fStrength, SHAKE_VIBRATO, SHAKE_RANDOMNESS);
}

void Crystal::Die() {
  // The fight stops now, while OnCrystalDestroy waits for the end of the fall.
  GameSignal::Battle().OnStopFight.Dispatch();
  OnFire();
  AudioManager::Instance().PlayAudio(AudioType::CrystalDie);
  UpdateHealthBar();
  StartRoutine(AnnounceFall());
}

// A battle that is left meanwhile replaces its crystals, which ends this routine.
Routine Crystal::AnnounceFall() {
  // Counted in real seconds, so the game speed does not change the delay.
  co_await WaitRealSeconds(FALL_TIME);
  GameSignal::Battle().OnCrystalDestroy.Dispatch(*this);
}

void Crystal::OnFire() {
  Tint(fire);
  smoke->SetActive(true);
  Blink(FALL_TIME, FALL_SHAKE_STRENGTH);
  // Sinks the building node while Blink shakes the crystal's own node, so the two movements add up
  // and do not overwrite each other. The smoke ends with the sinking.
  tween::LocalMoveY(building, posWhenDie->LocalPosition().y, FALL_TIME)
      .SetEase(Ease::InSine)
      .OnComplete([this] { smoke->SetActive(false); });
}

// Hides the bar; its value is refreshed in TakenDamage.
void Crystal::UpdateHealthBar() { healthBar->GetNode().SetActive(false); }

void Crystal::Tint(Color color) {
  visualBack->SetColor(color);
  visualFront->SetColor(color);
}

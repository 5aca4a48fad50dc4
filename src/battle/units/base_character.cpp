/*
 * Runs a fighting unit through its life. OnCreate sets its side, stats, health bar, first target
 * and state machine; after that, hits, stuns, slowdowns and dropped buffs change its stats and may
 * force a state. Both a hit and a lost health bonus can end in Die. Targets come from
 * NearestEnemy, which walks the characters and crystals of BattleController, and the two signals
 * are heard only between OnEnable and OnDisable.
 */
#include "battle/units/base_character.h"

#include <algorithm>
#include <limits>

#include "battle/air_drops/air_drop_buff_stats_data.h"
#include "battle/air_drops/air_drop_model.h"
#include "battle/control/battle_controller.h"
#include "battle/crystals/crystal_controller.h"
#include "battle/states/base_character_state_machine.h"
#include "battle/units/battle_names.h"
#include "battle/visuals/entity_fading_on_hit.h"
#include "battle/visuals/health_bar.h"
#include "battle/visuals/vfx_controller.h"
#include "engine/animation/rig.h"
#include "engine/physics/physics.h"
#include "framework/signals/game_signal.h"

namespace {

constexpr float STUN_DELAY = 0.1f;  // real seconds
constexpr float PUSH_BACK_REACH = 4;
constexpr float PUSH_BACK_DISTANCE = 1;

/// Finds the nearest opponent of a unit by some measure. Of equals, the first one shown wins.
template <float (*Measure)(Vec2, Vec2)>
class NearestEnemy {
 public:
  // Position and side are taken once, so a search describes the moment it was made. The two LookAt
  // calls may be combined, since they share the best candidate so far.
  explicit NearestEnemy(const BaseCharacter& seeker)
      : _from(seeker.GetNode().Position()), _team(seeker.Team()) {}

  void LookAtUnits() {
    for (const Ref<BaseCharacter>& unit : BattleController::Characters()) Consider(*unit);
  }
  // The dungeon hides the enemy's crystal.
  void LookAtCrystals() {
    for (const Ref<Crystal>& crystal : BattleController::Crystals()) {
      if (crystal->IsActiveAndEnabled()) Consider(*crystal);
    }
  }

  float Distance() const { return _distance; }
  // When no opponent was considered, the distance is still infinity, which fails this test and
  // gives null.
  ITargetAble* Found() const {
    return _distance < BattleUtils::MIN_DISTANCE_TO_TARGET ? _nearest : nullptr;
  }

 private:
  void Consider(auto& candidate) {
    if (candidate.Team() == _team) return;
    const float distance = Measure(_from, candidate.MyTransform().Position());
    if (distance >= _distance) return;
    _distance = distance;
    _nearest = &candidate;
  }

  Vec2 _from;
  TeamId _team;
  ITargetAble* _nearest = nullptr;
  float _distance = std::numeric_limits<float>::infinity();
};

bool ChangesStats(const AirDropBuffInfo& buff, TierType tier) {
  return buff.buffType == AirDropBuffType::BuffAllUnit ||
         (buff.buffType == AirDropBuffType::BuffTier && buff.tierType == tier);
}

bool HelpsEveryUnit(const AirDropBuffInfo& buff) {
  return buff.buffType == AirDropBuffType::AttackSpeedBuff ||
         buff.buffType == AirDropBuffType::ReduceDamage;
}

}  // namespace

void BaseCharacter::OnEnable() {
  AirDropBuffStatsData::OnReceiveAirDropBuffs().AddListener(this,
                                                            &BaseCharacter::OnReceiveBuffStats);
  GameSignal::Battle().OnPushBackWhenSpawnBoss.AddListener(this,
                                                           &BaseCharacter::OnPushBackWhenSpawnBoss);
}

void BaseCharacter::OnDisable() {
  AirDropBuffStatsData::OnReceiveAirDropBuffs().RemoveListeners(this);
  GameSignal::Battle().OnPushBackWhenSpawnBoss.RemoveListeners(this);
}

void BaseCharacter::OnCreate(const CharacterStatInfo& statInfo, TeamId team,
                             const StoneData* stoneData) {
  // Comes first, since the skin, the stats, the layers, the search for a target and the facing all
  // read it.
  teamId = team;
  SetSkin();
  Init(statInfo, team, stoneData);
  healthBar->Setup(Health(), false);
  healthBar->SetTeam(team);
  SetLayerNames();
  // Needs the side and the position, and gives the state machine a target to start with.
  UpdateTargetImmediate();
  FlipByTeamId();
  fsm->OnCreate(*this, animator);
  if (boss) EnterAsBoss();
  // The body may still show the marker of an earlier life.
  ClearSlowdown();
  if (buffNextUnitGo) buffNextUnitGo->SetActive(characterStats.IsBuffNextUnit());
}

void BaseCharacter::Init(const CharacterStatInfo& statInfo, TeamId, const StoneData* stoneData) {
  // Passes the member and not the parameter, so the side has to be set before this is called, as
  // OnCreate does.
  characterStats.Init(characterType, statInfo, teamId, stoneData, false);
}

void BaseCharacter::SetSkin() {
  // A boss keeps the skin that AddFigure gave it when the node was built.
  if (!animator || boss) return;
  animator->SetSkin(teamId == TeamId::Enemy ? SkinNames::SKIN_ENEMY : SkinNames::SKIN_PLAYER);
}

void BaseCharacter::SetLayerNames() {
  using namespace LayerNames;
  const bool isEnemy = teamId == TeamId::Enemy;
  const std::string_view ranged = isEnemy ? ENEMY_SNIPER : PLAYER_SNIPER;
  const std::string_view melee = isEnemy ? ENEMY_MELEE : PLAYER_MELEE;
  GetNode().SetLayer(Physics::Layer(characterType == TierType::Ranger ? ranged : melee));
}

void BaseCharacter::EnterAsBoss() {
  bossCollider->SetEnabled(BattleController::Instance().ModeType() == GameModeType::BossDungeon);
  const Node& crystal = Ref(CrystalController::Instance().EnemyCrystal())->GetNode();
  // The push is measured from the enemy's crystal, not from the boss.
  GameSignal::Battle().OnPushBackWhenSpawnBoss.Dispatch(crystal.Position());
  VfxController::Instance().SpawnPushBackWhenSpawnBoss(crystal);
}

void BaseCharacter::TakenDamage(KRNumber damage) {
  // A hit on a dead unit stops here, so Die cannot run twice for several hits in one step.
  if (IsDie()) return;
  // The buff is the share of the damage that still gets through: at 0.8, a hit of 50 takes 40.
  // Enemies take the full amount.
  const float share = teamId == TeamId::Player ? AirDropModel::Current().damageReductionBuff : 1;
  Health().currentValue -= damage * share;
  healthBar->UpdateHealthBar(Health());
  if (IsDie()) {
    Die();
  } else if (hitFx) {
    hitFx->ShowFade();
  }
}

bool BaseCharacter::IsDie() const { return Health().currentValue <= KRNumber::Zero(); }

void BaseCharacter::Die() {
  SetTarget(nullptr);
  // Forced before the signal goes out, so listeners hear of a unit whose death state has already
  // been set.
  fsm->ForceSetState(StateID::Die);
  GameSignal::Battle().OnCharacterDie.Dispatch(*this);
}

float BaseCharacter::HealthPercent() const { return Health().currentValue / Health().initValue; }

Attacker BaseCharacter::AsAttacker() const {
  return {teamId, characterStats[CharacterStatType::Damage].currentValue};
}

float BaseCharacter::StatValue(CharacterStatType type) const {
  return characterStats[type].currentValue.ToFloat();
}

float BaseCharacter::GetMovementSpeed() const {
  return StatValue(CharacterStatType::MoveSpeed) * characterStats.SlowValue();
}

float BaseCharacter::GetAttackSpeed() const {
  const float buff = teamId == TeamId::Player ? AirDropModel::Current().speedAttackBuff : 1;
  return StatValue(CharacterStatType::AttackSpeed) * buff;
}

// Most searches find the same target again, and a new handle costs more than the comparison.
void BaseCharacter::SetTarget(ITargetAble* target) {
  if (target != Target()) _target = target;
}

void BaseCharacter::UpdateTargetImmediate() {
  NearestEnemy<BattleUtils::SquaredDistance> search(*this);
  // Crystals go first because Consider takes only a strictly nearer candidate, so a unit at the
  // same distance cannot displace one.
  search.LookAtCrystals();
  search.LookAtUnits();
  SetTarget(search.Found());
}

void BaseCharacter::UpdateTargetWhenAttack() {
  NearestEnemy<BattleUtils::DistanceInX> search(*this);
  search.LookAtUnits();
  // With no enemy unit at all the distance is infinite, so crystals are looked at too. The best
  // unit stays in the running: with a range of 3, a unit at 5 still beats a crystal at 6.
  if (search.Distance() > GetAttackRange()) search.LookAtCrystals();
  SetTarget(search.Found());
}

void BaseCharacter::UpdateTargetIfNeeded() {
  // The range test fails on a null target, so `_target` is followed only when there is one.
  if (!IsEnoughRangeToAttack() || _target->IsDie()) UpdateTargetImmediate();
}

bool BaseCharacter::IsEnoughRangeToAttack() const {
  const ITargetAble* target = Target();
  return target &&
         BattleUtils::GetDistanceAttack(GetNode(), target->MyTransform()) < GetAttackRange();
}

void BaseCharacter::MakeStun(float seconds) {
  if (IsDie() || boss || !IsActiveAndEnabled()) return;
  VfxController::Instance().SpawnBuffMagicStun(GetNode());
  StartRoutine(StunSoon(seconds));
}

// As a routine it ends with this life of the unit.
Routine BaseCharacter::StunSoon(float seconds) {
  co_await WaitRealSeconds(STUN_DELAY);
  // The fight may have stopped during the delay.
  if (!BattleController::IsFighting()) co_return;
  // The time must be stored before the state is forced, because BaseStunState::Tick counts it down
  // from the stats.
  characterStats.MakeStun(seconds);
  fsm->ForceSetState(StateID::Stun);
}

void BaseCharacter::MakeSlowdown(float seconds, float slowValue) {
  if (IsDie() || boss) return;
  characterStats.MakeSlowdown(seconds, slowValue);
  if (slowdownGo) slowdownGo->SetActive(true);
}

void BaseCharacter::ClearSlowdown() {
  // Hides the marker and leaves the slowdown in the stats as it is.
  if (slowdownGo) slowdownGo->SetActive(false);
}

void BaseCharacter::Attack() {
  fsm->OnCreate(*this, animator);
  fsm->ForceSetState(StateID::Attack);
}

void BaseCharacter::ResetMovement() { rb2D->Halt(); }

void BaseCharacter::Face(float direction) {
  // The scale may be negative from facing left, so the sign is dropped before the new side is
  // applied. Using x for both axes keeps the figure's proportions.
  const float size = std::abs(GetNode().LocalScale().x);
  const float side = direction > 0 ? 1 : -1;
  GetNode().SetLocalScale({size * side, size});
  // The bar is told the side as well, since the flipped scale of the node would mirror its text.
  healthBar->UpdateTextScaleFlip(side);
}

void BaseCharacter::OnReceiveBuffStats(const AirDropBuffs& buffs) {
  if (teamId != TeamId::Player) return;
  const bool changesStats = std::ranges::any_of(
      buffs, [this](const AirDropBuffInfo& buff) { return ChangesStats(buff, characterType); });
  // The bar follows the new stats before the death test, and a unit that dies here returns before
  // the buff effect is spawned.
  if (changesStats) {
    characterStats.OnReceiveBuffStats();
    healthBar->UpdateHealthBar(Health());
    // With a health bonus run out since the last claim, the wounds may now be too deep.
    if (IsDie()) return Die();
  }
  if (changesStats || std::ranges::any_of(buffs, HelpsEveryUnit)) {
    VfxController::Instance().SpawnBuffFx(GetNode());
  }
}

void BaseCharacter::OnPushBackWhenSpawnBoss(Vec2 position) {
  const Vec2 own = GetNode().Position();
  // Of the player's units, those within 4 of the given place along x move by 1 towards smaller x.
  // With the crystal at 10, a unit at 7 goes to 6 and one at 5 stays.
  if (teamId != TeamId::Player || BattleUtils::DistanceInX(own, position) > PUSH_BACK_REACH) return;
  GetNode().SetPosition({own.x - PUSH_BACK_DISTANCE, own.y});
}

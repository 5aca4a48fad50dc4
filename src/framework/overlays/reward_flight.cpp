/*
 * Turns a reward type or an icon template into a burst of flying icons. The static calls go to the
 * singleton, which finds the template and destination, takes an emitter from the pool and places
 * it. The emitter then releases icons one by one, and each follows its own tween sequence to the
 * destination and returns to the pool on arrival. The emitter goes back after a final wait.
 */
#include "framework/overlays/reward_flight.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/tweens/tween.h"
#include "framework/audio/audio_manager.h"
#include "framework/pool/kr_pool.h"

namespace {

/// Seconds that an emitter stays after its last icon, which is its child and must arrive first.
constexpr float LINGER_TIME = 3;

}  // namespace

// The destination's position is read once here, so icons already on their way do not follow a
// counter that moves. `_currentType` is kept for `OnArrive`.
void ItemMoveSpawner::SpawnItems(const Template& itemTemplate, DestinationType type) {
  _currentType = type;
  if (const Node* destination = DestinationPoint::Last(type)) {
    StartRoutine(Burst(itemTemplate, destination->Position()));
  } else {
    // `Burst` normally returns the emitter; as it does not run here, the emitter has to go back at
    // once.
    KRPool::DeSpawn(GetNode());
  }
}

// The template is taken by value because the routine outlives the call that started it. With the
// default values the emitter stays for 10 * 0.04 + 3 = 3.4 seconds.
Routine ItemMoveSpawner::Burst(Template itemTemplate, Vec2 destinationPos) {
  for (int i = 0; i < spawnCount; ++i) {
    SpawnItem(itemTemplate, destinationPos);
    co_await WaitSeconds(timeBwSpawnItem);
  }
  co_await WaitSeconds(LINGER_TIME);
  KRPool::DeSpawn(GetNode());
}

// The icon first springs to a random point in a disc of radius `maxRadius`, centred `offsetY`
// above the emitter.
void ItemMoveSpawner::SpawnItem(const Template& itemTemplate, Vec2 destinationPos) {
  const Vec2 origin = GetNode().Position();
  const Vec2 target = origin + Random::InsideUnitCircle() * maxRadius + Vec2(0, offsetY);
  const Ref<Node> item = KRPool::Spawn(itemTemplate, &GetNode());
  if (!item) return;
  item->SetPosition(origin);
  // The pool does not reset scale, so a reused icon would otherwise start at the full size of its
  // last flight.
  item->SetLocalScale(0.f);

  // The factor is seconds per unit, so a larger one means a slower flight: 5 units at 0.06 take
  // 0.3 seconds. With linear easing the icons all fly at the same speed, and the more distant ones
  // land later.
  const float flightTime = glm::distance(target, destinationPos) * baseMoveSpeedPerUnit;
  tween::NewSequence(this)
      .Append(tween::Move(item, target, timeMoveStep1))
      .Join(tween::Scale(item, 1.f, timeMoveStep1))
      .AppendInterval(timeDelayMove)
      .Append(tween::Move(item, destinationPos, flightTime).SetEase(Ease::Linear))
      .UseRealTime()
      .OnComplete([this, item] { OnArrive(*item); });
}

// The sound plays once for each coin or gem that lands; other kinds arrive silently.
void ItemMoveSpawner::OnArrive(Node& item) const {
  if (_currentType == DestinationType::CoinPoint || _currentType == DestinationType::GemPoint) {
    AudioManager::Instance().PlayAudio(AudioType::CoinCollect);
  }
  KRPool::DeSpawn(item);
}

void ItemMoveToDestinationSpawner::SpawnItems(SpawnItemType type, Vec2 startPos) {
  Instance().SpawnItemsHere(type, startPos);
}

void ItemMoveToDestinationSpawner::SpawnItems(SpawnItemType type, DestinationType destinationType,
                                              Vec2 startPos) {
  Instance().SpawnItemsHere(type, destinationType, startPos);
}

void ItemMoveToDestinationSpawner::SpawnItems(const Template& itemTemplate, DestinationType type,
                                              Vec2 startPos) {
  Instance().SpawnItemsHere(itemTemplate, type, startPos);
}

// A type with no entry in `spawnItemInfos` shows nothing.
void ItemMoveToDestinationSpawner::SpawnItemsHere(SpawnItemType type, Vec2 startPos) const {
  if (const NeedSpawnItemInfo* info = FindInfo(type)) {
    SpawnItemsHere(info->itemTemplate, info->destinationType, startPos);
  }
}

// Takes only the icon from the type's entry; the caller's destination replaces the listed one.
void ItemMoveToDestinationSpawner::SpawnItemsHere(SpawnItemType type,
                                                  DestinationType destinationType,
                                                  Vec2 startPos) const {
  if (const NeedSpawnItemInfo* info = FindInfo(type)) {
    SpawnItemsHere(info->itemTemplate, destinationType, startPos);
  }
}

void ItemMoveToDestinationSpawner::SpawnItemsHere(const Template& itemTemplate,
                                                  DestinationType type, Vec2 startPos) const {
  ItemMoveSpawner* emitter = KRPool::Spawn(spawnerTemplate, contentHolder.Get());
  if (!emitter) return;
  // Must come before `SpawnItems`, since icons start from the emitter's position and the pool does
  // not put a reused emitter at `startPos`.
  emitter->GetNode().SetPosition(startPos);
  emitter->SpawnItems(itemTemplate, type);
}

// The first entry wins if a type is listed twice. The pointer leads into the vector, so it holds
// only until `spawnItemInfos` changes.
const NeedSpawnItemInfo* ItemMoveToDestinationSpawner::FindInfo(SpawnItemType type) const {
  const auto info = std::ranges::find(spawnItemInfos, type, &NeedSpawnItemInfo::itemType);
  return info == spawnItemInfos.end() ? nullptr : &*info;
}

/// The burst of coins, gems or food that springs out of a reward and flies to its counter. It is
/// only for show: the caller pays the reward. Positions and distances are in the world.
#pragma once

#include <vector>

#include "engine/scene/template.h"
#include "framework/overlays/destination_point.h"
#include "framework/singletons/mono_singleton.h"

enum class SpawnItemType { Coin, Gem, Food };

/// The emitter of one burst. Icons come out on scaled time and fly on real time.
class ItemMoveSpawner : public Component {
 public:
  int spawnCount = 10;
  /// How far above the emitter the middle of the burst lies.
  float offsetY = 0.3f;
  float maxRadius = 1.1f;

  // Seconds.
  float timeBwSpawnItem = 0.04f;
  float timeMoveStep1 = 0.25f;
  float timeDelayMove = 0.2f;
  float baseMoveSpeedPerUnit = 0.06f;  // of flight, for each unit of distance

  /// Flies to the point of that kind that was enabled last; without one nothing is shown.
  void SpawnItems(const Template& itemTemplate, DestinationType type);

 private:
  Routine Burst(Template itemTemplate, Vec2 destinationPos);
  void SpawnItem(const Template& itemTemplate, Vec2 destinationPos);
  void OnArrive(Node& item) const;

  DestinationType _currentType = DestinationType::CoinPoint;
};

struct NeedSpawnItemInfo {
  SpawnItemType itemType;
  Template itemTemplate;
  DestinationType destinationType;
};

class ItemMoveToDestinationSpawner : public MonoSingleton<ItemMoveToDestinationSpawner> {
 public:
  std::vector<NeedSpawnItemInfo> spawnItemInfos;
  TemplateOf<ItemMoveSpawner> spawnerTemplate;
  Ref<Node> contentHolder;

  /// To the counter of that kind of reward.
  static void SpawnItems(SpawnItemType type, Vec2 startPos = {0, 0});
  static void SpawnItems(SpawnItemType type, DestinationType destinationType, Vec2 startPos);
  static void SpawnItems(const Template& itemTemplate, DestinationType type,
                         Vec2 startPos = {0, 0});

 private:
  void SpawnItemsHere(SpawnItemType type, Vec2 startPos) const;
  void SpawnItemsHere(SpawnItemType type, DestinationType destinationType, Vec2 startPos) const;
  void SpawnItemsHere(const Template& itemTemplate, DestinationType type, Vec2 startPos) const;
  const NeedSpawnItemInfo* FindInfo(SpawnItemType type) const;
};

void LayOutRewardFlights(ItemMoveToDestinationSpawner& spawner);

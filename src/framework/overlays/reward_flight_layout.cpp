/*
 * Gives the reward spawner its emitter template and a table that ties each reward type to a flying
 * icon and the counter it heads for. Emitters are spawned under the spawner's own node.
 */
#include "framework/overlays/reward_flight.h"
#include "framework/theme/theme.h"

namespace {

Template FlyingIcon(std::string name, std::string_view sprite) {
  // The lambda keeps only a view of the sprite name, so the text behind it must outlive the
  // template.
  return Template::Ui(std::move(name), [sprite](RectTransform& root) {
    root.SetPlacement(place::Sized({88, 88}));
    root.Add<Image>(Sprite(sprite));
  });
}

void BuildEmitter(RectTransform& root) {
  root.SetPlacement(place::Sized({0, 0}));
  // The counts, distances and times of a burst are the component's defaults.
  root.Add<ItemMoveSpawner>();
}

}  // namespace

void LayOutRewardFlights(ItemMoveToDestinationSpawner& spawner) {
  spawner.contentHolder = spawner.GetNode();
  spawner.spawnerTemplate = Template::Ui("ItemMoveSpawner", BuildEmitter);
  spawner.spawnItemInfos = {
      {SpawnItemType::Coin, FlyingIcon("FlyingCoin", theme::COIN), DestinationType::CoinPoint},
      {SpawnItemType::Gem, FlyingIcon("FlyingGem", theme::GEM), DestinationType::GemPoint},
      {SpawnItemType::Food, FlyingIcon("FlyingFood", theme::FOOD), DestinationType::FoodPoint},
  };
}

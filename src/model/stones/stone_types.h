/// How rare a stone is, and what it improves.
#pragma once

#include <boost/describe/enum.hpp>

// The values index the sprite, colour and odds lists, and they are compared and shifted by. Keep
// the order, and keep `RARITY_COUNT` in step.
enum class StoneRarityType { Common, UnCommon, Rare, Epic, Legend, God };
BOOST_DESCRIBE_ENUM(StoneRarityType, Common, UnCommon, Rare, Epic, Legend, God)
inline constexpr int RARITY_COUNT = 6;

// The order must match the display names in `stone_item.cpp`.
enum class StoneBuffType { UnitHealth, UnitAttack, CoinGain, BaseHealth, FoodProduction };
BOOST_DESCRIBE_ENUM(StoneBuffType, UnitHealth, UnitAttack, CoinGain, BaseHealth, FoodProduction)
inline constexpr int STONE_BUFF_COUNT = 5;

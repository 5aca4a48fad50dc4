/// The enumerations of the player's progress. Saves hold their numbers.
#pragma once

#include <boost/describe/enum.hpp>

enum class TierType { Melee, Ranger, Rider };
BOOST_DESCRIBE_ENUM(TierType, Melee, Ranger, Rider)
inline constexpr int TIER_COUNT = 3;

/// A campaign level is fought three times over when phase levels are on; otherwise it has `None`.
enum class PhaseType { None, Phase_1, Phase_2, Phase_3 };
BOOST_DESCRIBE_ENUM(PhaseType, None, Phase_1, Phase_2, Phase_3)

enum class UpgradeStatType { FoodProduction, CrystalHealth };
BOOST_DESCRIBE_ENUM(UpgradeStatType, FoodProduction, CrystalHealth)

enum class PlayerCurrencyType { Coin, Gem };
BOOST_DESCRIBE_ENUM(PlayerCurrencyType, Coin, Gem)

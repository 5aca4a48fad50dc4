// The designers' starting values for the stones and the summon odds. The running game calls none of
// this.

#include <array>

#include "model/enum_table.h"
#include "model/stones/gacha_data.h"
#include "model/stones/stone_data.h"

namespace {

constexpr int STONES_PER_RARITY = 16;
constexpr int FIRST_WITH_SECOND_BUFF = 4;
// Percentage points per level for a Common stone.
constexpr int COMMON_UNIT_BUFF = 5;  // doubles with each rarity

struct Shape {
  const char* name;
  const char* joke;
  int stones;
};
// The counts add up to `STONES_PER_RARITY`, so each place within a rarity has a shape.
constexpr std::array<Shape, 11> SHAPES{{
    {"Triangle Stone", "It has three good points.", 2},
    {"Square Stone", "Never cuts corners.", 2},
    {"Pentagon Stone", "Always ready for a high five.", 2},
    {"Hexagon Stone", "The bees would like it back.", 2},
    {"Circle Stone", "Completely pointless.", 2},
    {"Hearts Stone", "Hard to win over.", 1},
    {"Diamonds Stone", "Does its best work under pressure.", 1},
    {"Clubs Stone", "Members only.", 1},
    {"Spade Stone", "Dug itself up.", 1},
    {"Crescent Stone", "It is only going through a phase.", 1},
    {"Star Stone", "Still waiting for its big break.", 1},
}};

const Shape& ShapeAt(int place) {
  for (const Shape& shape : SHAPES) {
    // Takes each shape's share off `place` until it drops below zero. Place 3 becomes 1 after the
    // triangles and -1 after the squares, so it is a square.
    place -= shape.stones;
    if (place < 0) return shape;
  }
  // Reached only for a place of 16 or more.
  return SHAPES.back();
}

/// `place` counts within the rarity.
std::vector<StoneBuffInfo> BuffsAt(StoneRarityType rarity, int place) {
  using enum StoneBuffType;
  // Even places raise attack and odd ones health. The value stays empty until `GenerateValues`.
  std::vector<StoneBuffInfo> buffs{{place % 2 == 0 ? UnitAttack : UnitHealth, {}}};
  // The comparison relies on the enum listing rarities from lowest to highest.
  if (rarity >= StoneRarityType::Epic && place >= FIRST_WITH_SECOND_BUFF) {
    constexpr std::array SECOND_BUFFS{CoinGain, BaseHealth, FoodProduction};
    // Neighbouring places share a second buff, so an attack stone and a health stone both get it.
    // Places 4 and 5 give coins, 6 and 7 base health, 8 and 9 food, and 10 and 11 start again with
    // coins.
    const int pair = (place - FIRST_WITH_SECOND_BUFF) / 2;
    buffs.push_back({SECOND_BUFFS[pair % SECOND_BUFFS.size()], {}});
  }
  return buffs;
}

int ValueOf(StoneBuffType type, StoneRarityType rarity) {
  // `other` serves God stones in practice, since `BuffsAt` gives these buff types only from Epic
  // up.
  const auto byRarity = [rarity](int epic, int legend, int other) {
    if (rarity == StoneRarityType::Epic) return epic;
    return rarity == StoneRarityType::Legend ? legend : other;
  };
  switch (type) {
    case StoneBuffType::CoinGain:
      return byRarity(3, 5, 10);
    case StoneBuffType::BaseHealth:
      return byRarity(50, 100, 200);
    case StoneBuffType::FoodProduction:
      return byRarity(1, 2, 3);
    default:
      // Runs from 5 for Common through 10 for UnCommon to 5 << 5 = 160 for God.
      return COMMON_UNIT_BUFF << static_cast<int>(rarity);
  }
}

}  // namespace

void StoneData::GenerateItems() {
  stoneItems.clear();
  for (const StoneRarityType rarity : MembersOf<StoneRarityType>()) {
    for (int place = 0; place < STONES_PER_RARITY; ++place) {
      StoneItem stone;
      // The size before the push is the stone's position, which `Load` requires the id to be.
      stone.stoneId = static_cast<int>(stoneItems.size());
      // Placeholder texts, which `SetupStoneDescription` replaces.
      stone.stoneName = fmt::format("{} {}", MemberName(rarity), place + 1);
      stone.stoneDescription = fmt::format("Stone {} very strong", place + 1);
      stone.rarityType = rarity;
      stone.buffInfos = BuffsAt(rarity, place);
      stoneItems.push_back(std::move(stone));
    }
  }
}

void StoneData::SetupStoneDescription() {
  for (StoneItem& stone : stoneItems) {
    // Ids run through the rarities in blocks of 16, so the remainder is the place within the
    // rarity: id 19 is place 3. Stones at the same place in different rarities get the same name.
    const Shape& shape = ShapeAt(stone.stoneId % STONES_PER_RARITY);
    stone.stoneName = shape.name;
    stone.stoneDescription = shape.joke;
  }
}

void StoneData::GenerateValues() {
  for (StoneItem& stone : stoneItems) {
    for (StoneBuffInfo& buff : stone.buffInfos) {
      // Depends only on buff type and rarity, so running this again restores the starting values
      // over any tuning.
      buff.baseValue = KRNumber(ValueOf(buff.buffType, stone.rarityType));
    }
  }
}

void GachaData::GenerateProbabilities() {
  GachaLevelProbability zeroes;
  for (const StoneRarityType rarity : MembersOf<StoneRarityType>()) {
    zeroes.probabilities.push_back({rarity, 0});
  }
  // Existing rows are kept, so start from an empty list: a second run would make 30 rows, which
  // `Load` does not accept. The zeroes also fail its sum check until real odds are filled in.
  levelProbabilities.insert(levelProbabilities.end(), PlayerGachaInfo::MAX_LEVEL_GACHA + 1, zeroes);
}

/// The player's food in the running battle.
#pragma once

struct MeatStatus {
  float currentMeat = 0;
  /// The share of the way to the next unit of food, from 0 to 1.
  float progress = 0;
};

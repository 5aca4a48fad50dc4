/// The drawing order of the battlefield. Within one order, what is lower draws in front.
#pragma once

namespace SortOrders {
inline constexpr int BACKGROUND = -100;
inline constexpr int GROUND = -10;  // rings and marks under everyone's feet
inline constexpr int FIGURES = 0;   // units and buildings
inline constexpr int PROJECTILES = 10;
inline constexpr int EFFECTS = 20;
inline constexpr int CRATES = 30;
/// The crystals' health numbers stay readable over anything in the world.
inline constexpr int CRYSTAL_BARS = 40;
}  // namespace SortOrders

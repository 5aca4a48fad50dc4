/// The names that code shares with physics layers, rigs and animations.
#pragma once

#include <string_view>

namespace LayerNames {
inline constexpr std::string_view PLAYER_MELEE = "Player_Melee";
inline constexpr std::string_view PLAYER_SNIPER = "Player_Sniper";
inline constexpr std::string_view PLAYER_CRYSTAL = "Player_Crystal";
inline constexpr std::string_view ENEMY_MELEE = "Enemy_Melee";
inline constexpr std::string_view ENEMY_SNIPER = "Enemy_Sniper";
inline constexpr std::string_view ENEMY_CRYSTAL = "Enemy_Crystal";
inline constexpr std::string_view GOLEM = "Golem";
}  // namespace LayerNames

namespace SkinNames {
inline constexpr std::string_view SKIN_PLAYER = "Skin_01";
inline constexpr std::string_view SKIN_ENEMY = "Skin_02";
}  // namespace SkinNames

namespace EventNames {
/// The moment of an attack animation at which its blow lands.
inline constexpr std::string_view ATTACK_EVENT = "Attack";
}  // namespace EventNames

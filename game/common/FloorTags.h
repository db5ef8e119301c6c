#pragma once
// What the ground rays of the player and the enemy read from the floor under them: the floor's tag
// picks the footstep sounds, and two collider names tell the stairs from the floor beside them.
#include <array>
#include <string_view>

namespace game::floortags {

inline constexpr std::string_view kWood = "golv";
inline constexpr std::string_view kGravel = "grus";
inline constexpr std::string_view kWater = "water";

inline constexpr std::array kAll{kWood, kGravel, kWater};

// Object names, not tags: the stairs collider, and the floor that ends the stairs.
inline constexpr std::string_view kStairsName = "StairColliderC";
inline constexpr std::string_view kFloorName = "Golv";

inline constexpr std::array kAllNames{kStairsName, kFloorName};

} // namespace game::floortags

#pragma once
// Tags of the doors the enemy's door ray tells apart. A door's tag says what it is and whether it
// is shut: the ray stops at the closed ones and opens them, rattles the locked ones and gives up.
#include <array>
#include <string_view>

namespace game::doortags {

inline constexpr std::string_view kInnerClosed = "innerdoorClosed";
inline constexpr std::string_view kSmallClosed = "smalldoorClosed";
inline constexpr std::string_view kWardrobeClosed = "garde1Closed";
inline constexpr std::string_view kInnerLocked = "innerdoorLocked"; // the sauna door too, once shut
inline constexpr std::string_view kSteelLocked = "steeldoorLocked";
inline constexpr std::string_view kSaunaLocked = "bastudoorLocked";

inline constexpr std::array kAll{kInnerClosed, kSmallClosed, kWardrobeClosed,
                                 kInnerLocked, kSteelLocked, kSaunaLocked};

// Tags the door and container scripts set: "Untagged" while a leaf moves (no ray acts on it),
// then the resting tag of its state.
inline constexpr std::string_view kMoving = "Untagged";
inline constexpr std::string_view kInnerOpen = "innerdoorOpen";
inline constexpr std::string_view kSmallOpen = "smalldoorOpen";
inline constexpr std::string_view kBootOpen = "bakluckaOpen";
inline constexpr std::string_view kBootClosed = "bakluckaClosed";
inline constexpr std::string_view kWardrobeOpen = "garde1Open";
inline constexpr std::string_view kKitchen1Open = "kitchenDoor1Open";
inline constexpr std::string_view kKitchen1Closed = "kitchenDoor1Closed";
inline constexpr std::string_view kKitchen2Open = "kitchenDoor2Open";
inline constexpr std::string_view kKitchen2Closed = "kitchenDoor2Closed";
inline constexpr std::string_view kFridgeOpen = "kylOpen";
inline constexpr std::string_view kFridgeClosed = "kylClosed";
inline constexpr std::string_view kDrawer1Open = "loda1Open";
inline constexpr std::string_view kDrawer1Closed = "loda1Closed";
inline constexpr std::string_view kDrawer2Open = "loda2Open";
inline constexpr std::string_view kDrawer2Closed = "loda2Closed";
inline constexpr std::string_view kCabinetROpen = "vitrindoorRopen";
inline constexpr std::string_view kCabinetRClosed = "vitrindoorRclosed";
inline constexpr std::string_view kCabinetLOpen = "vitrindoorLopen";
inline constexpr std::string_view kCabinetLClosed = "vitrindoorLclosed";
inline constexpr std::string_view kCabinetVRLOpen = "vitrindoorVRLopen";
inline constexpr std::string_view kCabinetVRLClosed = "vitrindoorVRLclosed";
inline constexpr std::string_view kCabinetVRROpen = "vitrindoorVRRopen";
inline constexpr std::string_view kCabinetVRRClosed = "vitrindoorVRRclosed";
inline constexpr std::string_view kOldOpen = "doorOpen";
inline constexpr std::string_view kOldClosed = "doorClosed";
inline constexpr std::string_view kOldLeftOpen = "doorLeftOpen";
inline constexpr std::string_view kOldLeftClosed = "doorLeftClosed";
inline constexpr std::string_view kBarred = "doorLockedNoKey";
inline constexpr std::string_view kBreakableHOpen = "innerdoorHOpen";
inline constexpr std::string_view kBreakableHClosed = "innerdoorHClosed";
inline constexpr std::string_view kBreakableVOpen = "innerdoorVOpen";
inline constexpr std::string_view kBreakableVClosed = "innerdoorVClosed";

} // namespace game::doortags

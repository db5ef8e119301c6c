/*
 * Gives compile-time names to the animation clips of doors, drawers and cabinets, so that code
 * playing a clip and code watching for it share one spelling. The constants form two groups: the
 * clips for the enemy's door ray and the sauna release, collected in `kAll`, and the clips of the
 * door and container scripts, which stand outside that array. The strings have to match the clip
 * names in the scene data, so one changed letter or suffix names a different clip.
 */
#pragma once
// Clips the enemy plays on a door's own animation when its door ray reaches it (and the sauna's
// release plays on the sauna door). The door objects carry them.
#include <array>
#include <string_view>

namespace game::doorclips {

inline constexpr std::string_view kInnerOpenedByEnemy = "InnerdoorOpen_d2";
inline constexpr std::string_view kSmallOpenedByEnemy = "SmallDoorOpen_d1";
inline constexpr std::string_view kWardrobeOpenedByEnemy = "Garde1Open_d1";
inline constexpr std::string_view kInnerRattle = "InnerdoorLocked_d2";
// The text is `kInnerRattle` without its `_d2` ending and does not mention steel, so look for
// `InnerdoorLocked` when tracing this clip in scene data.
inline constexpr std::string_view kSteelRattle = "InnerdoorLocked";
inline constexpr std::string_view kInnerForcedOpen = "InnerdoorOpen_d3";
// Holds the same text as `kOldOpen` below. The string alone does not tell the two uses apart; the
// object whose animation plays it does.
inline constexpr std::string_view kSaunaReleased = "InnerdoorOpen";

// The element type and the size, seven, are deduced from the list. A constant declared above joins
// `kAll` only if it is also listed here, and leaving it out still compiles.
inline constexpr std::array kAll{kInnerOpenedByEnemy, kSmallOpenedByEnemy, kWardrobeOpenedByEnemy,
                                 kInnerRattle,        kSteelRattle,        kInnerForcedOpen,
                                 kSaunaReleased};

// The clips the door and container scripts watch on their own animation (and the self-closing
// doors play there).
inline constexpr std::string_view kInnerClose = "InnerdoorClose_d2";
inline constexpr std::string_view kInnerCloseSelf = "InnerdoorClose_d3";
inline constexpr std::string_view kBackOpen = "BackDoorOpen";
inline constexpr std::string_view kBackClose = "BackDoorClose";
inline constexpr std::string_view kBackLocked = "BackDoorLocked";
inline constexpr std::string_view kBackCloseSelf = "InnerdoorClose"; // the back door's own
inline constexpr std::string_view kSmallClose = "SmallDoorClose_d1";
inline constexpr std::string_view kSmallLocked = "SmallDoorLocked";
// The same text as the tag `doortags::kBootOpen`, although one names a clip and the other a
// resting state; a text search finds both.
inline constexpr std::string_view kBootOpen = "bakluckaOpen";
inline constexpr std::string_view kBootClose = "bakluckaClose";
inline constexpr std::string_view kWardrobeClose = "Garde1Close_d1";
inline constexpr std::string_view kKitchen1Open = "KitchenDoor1Open";
inline constexpr std::string_view kKitchen1Close = "KitchenDoor1Close";
inline constexpr std::string_view kKitchen2Open = "KitchenDoor2Open";
inline constexpr std::string_view kKitchen2Close = "KitchenDoor2Close";
inline constexpr std::string_view kFridgeOpen = "KylOpen";
inline constexpr std::string_view kFridgeClose = "KylClose";
inline constexpr std::string_view kDrawer1Open = "Loda1Open";
inline constexpr std::string_view kDrawer1Close = "Loda1Close";
inline constexpr std::string_view kDrawer2Open = "Loda2Open";
inline constexpr std::string_view kDrawer2Close = "Loda2Close";
// This pair carries no side letter in its text, while the `L` pair does: `VitrindoorHallOpen`
// against `VitrindoorHallLOpen`.
inline constexpr std::string_view kCabinetROpen = "VitrindoorHallOpen";
inline constexpr std::string_view kCabinetRClose = "VitrindoorHallClose";
inline constexpr std::string_view kCabinetLOpen = "VitrindoorHallLOpen";
inline constexpr std::string_view kCabinetLClose = "VitrindoorHallLClose";
inline constexpr std::string_view kCabinetVRLOpen = "VitrindoorVRLOpen";
inline constexpr std::string_view kCabinetVRLClose = "VitrindoorVRLClose";
inline constexpr std::string_view kCabinetVRROpen = "VitrindoorVRROpen";
inline constexpr std::string_view kCabinetVRRClose = "VitrindoorVRRClose";
inline constexpr std::string_view kOldOpen = "InnerdoorOpen";
inline constexpr std::string_view kOldClose = "InnerdoorClose";
inline constexpr std::string_view kOldLeftOpen = "InnerdoorLeftOpen";
inline constexpr std::string_view kOldLeftClose = "InnerdoorLeftClose";
// From here to `kBreakableVClose` the stem is `InnerDoor` with a capital D, unlike `Innerdoor`
// above. String comparison is case-sensitive, so the two stems never match each other.
inline constexpr std::string_view kBreakableSmash = "InnerDoorVSmash";
inline constexpr std::string_view kBreakableHOpen = "InnerDoorHOpen";
inline constexpr std::string_view kBreakableHClose = "InnerDoorHClose";
inline constexpr std::string_view kBreakableVOpen = "InnerDoorVOpen";
inline constexpr std::string_view kBreakableVClose = "InnerDoorVClose";
inline constexpr std::string_view kLockerOpen = "LockerDoorOpen";
inline constexpr std::string_view kLockerClose = "LockerDoorClose";

} // namespace game::doorclips

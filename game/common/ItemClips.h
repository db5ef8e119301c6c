#pragma once
// Clips the look ray plays when a held item is used on a target (and the shotgun in the hands
// plays when it is picked up). The target objects carry them; the scene check finds each one.
#include <array>
#include <string_view>

namespace game::itemclips {

inline constexpr std::string_view kShotgunLoad = "Load";
inline constexpr std::string_view kShotgunOpenEmpty = "OpenEmpty";
inline constexpr std::string_view kCodeLockOpen = "DlockAnim";
inline constexpr std::string_view kBatteryLeverNotOk = "BattSpakNotOK";
inline constexpr std::string_view kBatteryLeverOk = "BattSpakOK";
inline constexpr std::string_view kBatteryLockOpen = "BatteryLockOpen";
inline constexpr std::string_view kLeverLockOpen = "Spak";
inline constexpr std::string_view kFanSpin = "FanSpinn";
inline constexpr std::string_view kSafeDoorOpen = "safeDoorOpen";
inline constexpr std::string_view kWeaponCabinetOpen = "VapenDoorOpen";
inline constexpr std::string_view kAtticLockOpen = "vind2LockOpen";
inline constexpr std::string_view kAtticDoorOpen = "vind2DoorOpen";
inline constexpr std::string_view kScrew1Out = "Screw1Open";
inline constexpr std::string_view kScrew2Out = "Screw2Open";
inline constexpr std::string_view kOutdoorScrewOut = "ELscrew";
inline constexpr std::string_view kToyLockOpen = "openToyLock";
inline constexpr std::string_view kFakeWallMove = "fakeWallMove";
inline constexpr std::string_view kBoltPulled = "sprintAnim";

inline constexpr std::array kAll{
    kShotgunLoad,     kShotgunOpenEmpty, kCodeLockOpen, kBatteryLeverNotOk, kBatteryLeverOk,
    kBatteryLockOpen, kLeverLockOpen,    kFanSpin,      kSafeDoorOpen,      kWeaponCabinetOpen,
    kAtticLockOpen,   kAtticDoorOpen,    kScrew1Out,    kScrew2Out,         kOutdoorScrewOut,
    kToyLockOpen,     kFakeWallMove,     kBoltPulled};

} // namespace game::itemclips

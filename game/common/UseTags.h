#pragma once
// Tags the player's use ray acts on besides the doors' own resting tags (game/common/DoorTags.h):
// locks, the car, the sauna's switch and bar, the crow's cage and the other things used by look
// and press.
#include <string_view>

namespace game::usetags {

inline constexpr std::string_view kRoofLocked = "innerdoorLockedRoof";
inline constexpr std::string_view kSmallLocked = "smalldoorLocked";
inline constexpr std::string_view kBootLocked = "bakluckaLocked";
inline constexpr std::string_view kBonnetClosed = "motorhuvClosed";
inline constexpr std::string_view kBonnetOpen = "motorhuvOpen";
inline constexpr std::string_view kGarageDoor = "garageport";
inline constexpr std::string_view kMicrowave = "microdoor";
inline constexpr std::string_view kPrisonLocked = "prisondoorlocked";
inline constexpr std::string_view kFan = "fanhurt";
inline constexpr std::string_view kWindow = "window";
inline constexpr std::string_view kGuillotineLever = "giljotinspak";
inline constexpr std::string_view kSecretDoorButton = "secretdoorbutton";
inline constexpr std::string_view kSaunaSwitchOff = "bastuspakOff";
inline constexpr std::string_view kSaunaSwitchOn = "bastuspakOn";
inline constexpr std::string_view kSaunaBarUp = "bastubomUppe";
inline constexpr std::string_view kSaunaBarDown = "bastubomNere";
inline constexpr std::string_view kBrokenCarDoor = "brokencardoor";
inline constexpr std::string_view kGloveBox = "handskfack";
inline constexpr std::string_view kCrowCageReach = "playersteal";
inline constexpr std::string_view kPaintingLever = "tavelspak";
inline constexpr std::string_view kCrowCageDoor = "burdoor";
inline constexpr std::string_view kGrate = "gallerhole";
inline constexpr std::string_view kFloor = "golv";
inline constexpr std::string_view kRemoteLock = "remoteLock";
inline constexpr std::string_view kDoorOpener = "dooropener";

} // namespace game::usetags

#pragma once
// The settings store's keys; every value is an integer and a missing key reads 0.
#include <string_view>

namespace game::keys {

inline constexpr std::string_view DiffData =
    "DiffData"; // 0 normal, 1 easy, 2 hard, 3 extreme, 4 practice
inline constexpr std::string_view DiffGOsceneData = "DiffGOsceneData";
inline constexpr std::string_view randomNR = "randomNR";
inline constexpr std::string_view NightMareOnOff = "NightMareOnOff";
inline constexpr std::string_view fogOnOff = "fogOnOff";
inline constexpr std::string_view fogOnExtreme = "fogOnExtreme";
inline constexpr std::string_view twoLocksOnOff = "twoLocksOnOff";
inline constexpr std::string_view teddyInPlace = "teddyInPlace";
inline constexpr std::string_view musikOnOff = "musikOnOff";
inline constexpr std::string_view graphSettings = "graphSettings";
inline constexpr std::string_view slideData = "slideData";
inline constexpr std::string_view MenuKey = "MenuKey";
inline constexpr std::string_view QuitSniff = "QuitSniff";
inline constexpr std::string_view ads = "ads";
inline constexpr std::string_view ADSon = "ADSon";
inline constexpr std::string_view GDPRoption = "GDPRoption";
// 1 once the player declined personalised ads on the consent panel.
inline constexpr std::string_view GDPRdeclined = "GDPRdeclined";
inline constexpr std::string_view PlayOnline = "PlayOnline";
inline constexpr std::string_view OnlineOpened = "OnlineOpened";

} // namespace game::keys

namespace game {

enum class Difficulty { Normal = 0, Easy = 1, Hard = 2, Extreme = 3, Practice = 4 };

} // namespace game

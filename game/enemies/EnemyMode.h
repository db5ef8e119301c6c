#pragma once
// The enemy's mode as one word. The enemy keeps no mode variable of its own (its mode is the
// combination of some seventy flags); this derives a label from them so that a run, a scenario
// or a bug report can say "hunt" instead of listing a dozen flags.
#include <string_view>

namespace game {

class EnemyAIVexa;

enum class EnemyMode {
    Patrol,      // walking its waypoints, or waiting at one
    Noise,       // walking to a noise target
    Search,      // standing and looking around (at a noise target or where it lost the player)
    Hunt,        // following the player
    Door,        // a closed or locked door is ahead
    HidingCheck, // facing the hiding place of a followed player
    Blind,       // pepper in the eyes: the reaction plays or the eye is off
    KnockedOut,  // arrow, gun, car, freeze trap or sauna
    Catching,    // a catch is under way, or the look under a bed that ends the day
};

// "patrol", "noise", "search", "hunt", "door", "hiding check", "blind", "knocked out", "catching".
std::string_view modeLabel(EnemyMode mode);

// Reads only the enemy's fields. When several modes fit, the one that decides what the enemy does
// wins: a catch stops everything, a knock-out or the pepper stops the rest, a hiding check and a
// door stop the walk, a hunt overrides a search, and a search at a noise target (the hearing flag
// still set) is a search.
EnemyMode enemyModeOf(const EnemyAIVexa& enemy);

} // namespace game

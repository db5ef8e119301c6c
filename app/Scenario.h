#pragma once
// Scripted input for headless runs. One event a line: "<seconds> <command> <arguments...>";
// blank lines and lines starting with '#' are skipped. A word with spaces is written in double
// quotes ("Mouse X"); an object path may also simply run to the end of the line. Times are
// scenario seconds (frames times the fixed frame time), so a script means the same whatever the
// game's time scale does.
//
//   0.5  axis Vertical 1            set a named axis (until set again), -1 to 1
//   0.5  axis "Mouse X" 0.2
//   1.0  touch 0 down 200 150       finger id, down|move|up, pixels from the bottom-left
//   2.0  press Canvas/PickUpButton  click a button by object path
//   2.0  hold Canvas/Crouch 0.5     pointer down now, up 0.5 s later
//   2.5  down Canvas/Fire           pointer down (up: "up PATH")
//   3.0  back                       the back key
//   3.0  key w down                 a key (down|up), named as the window names it
//   4.0  setting DiffData 2         write a setting
//   5.0  background | foreground    the app loses or regains the screen
//   6.0  accel 0 0 -1               accelerometer reading
//   0.0  place Player 10 1.45 4     move an object (where a playthrough starts)
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/World.h"

namespace vexa {

// One parsed line; the numbers are read and range-checked once, when the script is parsed.
struct ScriptEvent {
    enum class Kind {
        Axis,
        Touch,
        Press,
        Hold,
        Down,
        Up,
        Back,
        Key,
        Setting,
        Background,
        Foreground,
        Accel,
        Place,
    };
    double time = 0;
    int line = 0;
    Kind kind = Kind::Back;
    std::string name;          // axis, object path, key or setting key
    float x = 0, y = 0, z = 0; // axis value (x); touch position (x, y); acceleration
    int number = 0;            // touch finger; setting value
    double seconds = 0;        // hold: how long the button stays down
    char phase = 0;            // touch: 'd'own, 'm'ove, 'u'p; key: 'd'own, 'u'p
};

struct Script {
    std::vector<ScriptEvent> events;   // in time order (a stable sort of the lines)
    std::vector<std::string> warnings; // "name:LINE: message", for lines that are run but odd
};

// A word from a script or the command line as a message shows it: the first 64 characters and
// "..." when it is longer, so a runaway word (a whole file on one line) does not flood the error.
std::string clipped(std::string_view word);

// Parses a script; on a bad line returns nothing and sets `error` ("name:LINE: message").
std::optional<Script> parseScript(const std::string& text, const std::string& name,
                                  std::string& error);

// Warnings that need the run's length: events the run ends before.
void warnAfterEnd(Script& script, const std::string& name, double seconds);

// Checks what only the loaded scene can tell: every button path names an object with a button,
// toggle or dropdown, every placed object exists. Returns "name:LINE: message" for the first that
// does not, or empty.
std::string checkScriptTargets(engine::World& world, const Script& script, const std::string& name);

// The value of a watch expression:
//   "Player/Main Camera/CameraFollowExample.sensitivity"  a registered field ("field.x" too)
//   "Player/Transform.position"                            position, localPosition, eulerAngles
//   "Player/GameObject.active"                             active, activeSelf, name, tag
//   "setting:DiffData", "axis:Vertical", "exists:Player/Main Camera"
// "app:quit": true once the app was asked to quit (a run ends with that frame).
inline constexpr const char* kQuitWatch = "app:quit";
nlohmann::json watchValue(engine::World& world, const std::string& expression);

// Why a watch expression reads nothing in the loaded world (an unknown object, component or
// field), or empty when it is good.
std::string checkWatch(engine::World& world, const std::string& expression);

// The axes the game reads; a script sets no other.
bool isKnownAxis(const std::string& name);

struct ScenarioOptions {
    std::string scene;
    double seconds = 10;
    double dt = 1.0 / 60.0;
    double watchEvery = 0; // 0: every frame
    std::vector<std::string> watches;
    std::vector<ScriptEvent> script; // in time order
    // A watch expression; when set, the run waits (printing nothing, running no script) until it
    // reads true, and its clock, script, length and printed times count from that frame.
    std::string after;
    // Called after every frame with the scenario clock (screenshots hook in here).
    std::function<void(double)> afterFrame;
};

// How long `after` may take to come true before the run fails, in game seconds.
inline constexpr double kMaxAfterWait = 600;

// Runs the loaded world; prints one JSON object per line to `out`. Returns the exit code.
int runScenario(engine::World& world, const ScenarioOptions& options, std::FILE* out);

} // namespace vexa

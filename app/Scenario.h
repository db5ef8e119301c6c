#pragma once
// Scripted input for headless runs. One event a line: "<seconds> <command> <arguments...>";
// blank lines and lines starting with '#' are skipped. Times are scenario seconds (frames times
// the fixed frame time), so a script means the same whatever the game's time scale does.
//
//   0.5  axis Vertical 1            set a named axis (until set again)
//   1.0  touch 0 down 200 150       finger id, down|move|up, pixels from the bottom-left
//   2.0  press Canvas/PickUpButton  click a button by object path
//   2.0  hold Canvas/Crouch 0.5     pointer down now, up 0.5 s later
//   2.5  down Canvas/Fire           pointer down (up: "up PATH")
//   3.0  back                       the back key
//   3.0  key w down                 a key (down|up)
//   4.0  setting DiffData 2         write a setting
//   5.0  background | foreground    the app loses or regains the screen
//   6.0  accel 0 0 -1               accelerometer reading
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/World.h"

namespace vexa {

struct ScriptEvent {
    double time = 0;
    std::vector<std::string> words; // command and arguments
    int line = 0;
};

// Parses a script; on a bad line returns nothing and sets `error` ("script:LINE: message").
std::optional<std::vector<ScriptEvent>> parseScript(const std::string& text,
                                                    const std::string& name, std::string& error);

// Applies one event to the world (input service, settings). Returns an error message or empty.
std::string applyEvent(engine::World& world, const ScriptEvent& event,
                       std::vector<ScriptEvent>& followUps);

// The value of a watch expression:
//   "Player/Main Camera/CameraFollowExample.sensitivity"  a registered field ("field.x" too)
//   "Player/Transform.position"                            position, localPosition, eulerAngles
//   "Player/GameObject.active"                             active, activeSelf, name, tag
//   "setting:DiffData", "axis:Vertical", "exists:Player/Main Camera"
nlohmann::json watchValue(engine::World& world, const std::string& expression);

struct ScenarioOptions {
    std::string scene;
    double seconds = 10;
    double dt = 1.0 / 60.0;
    double watchEvery = 0; // 0: every frame
    std::vector<std::string> watches;
    std::vector<ScriptEvent> script;
    // Called after every frame with the scenario clock (screenshots hook in here).
    std::function<void(double)> afterFrame;
};

// Runs the loaded world; prints one JSON object per line to `out`. Returns the exit code.
int runScenario(engine::World& world, const ScenarioOptions& options, std::FILE* out);

} // namespace vexa

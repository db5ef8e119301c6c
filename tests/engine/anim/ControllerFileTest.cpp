// The animator controller file format and the shipped example clips.
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include <ostream>

#include <gtest/gtest.h>

#include "engine/anim/AnimatorController.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Clips and controllers go through the same load<T>(name, error) call with bare asset names. The
// failed name is reported from error, which the calls share, so each check prints it at once,
// before the next load can write to it.
TEST(ShippedClips, TheExamplesLoad) {
    Assets assets(VEXA_ASSETS);
    std::string error;
    for (const char* name : {"exampleDoorOpen", "exampleDoorShut"}) {
        EXPECT_TRUE(assets.load<AnimationClip>(name, error)) << error;
    }
    const auto door = assets.load<AnimatorController>("exampleDoor", error);
    // A fatal check, because the lines below dereference door. The size checks further down are
    // fatal for the same reason: each one stands before the indexing that relies on it.
    ASSERT_TRUE(door) << error;
    EXPECT_EQ(door->defaultState, "Shut");
    ASSERT_EQ(door->states.size(), 2u);
    EXPECT_EQ(door->states[1].clip.name, "exampleDoorOpen");
    EXPECT_FALSE(door->states[1].loop);
    ASSERT_EQ(door->transitions.size(), 3u);
    EXPECT_EQ(door->transitions[2].from, ""); // from any state
    EXPECT_EQ(door->transitions[1].exitTime, 1.0f);
    ASSERT_EQ(door->parameters.size(), 2u);
    EXPECT_EQ(door->parameters[1].type, AnimatorParameterType::Trigger);
    // The controller holds its clips by name, so a controller that parses can still point at a
    // clip that does not exist. Loading each state's clip catches a renamed or missing one.
    for (const auto& s : door->states) {
        EXPECT_TRUE(assets.load<AnimationClip>(s.clip.name, error)) << error;
    }
}

// One faulty controller text and the single error it has to produce. gtest finds PrintTo by
// argument-dependent lookup and shows the short description in a failure instead of the raw bytes
// of the struct.
struct BadController {
    const char* what;
    std::string text;
    const char* message; // after "<file>: "
    friend void PrintTo(const BadController& c, std::ostream* os) { *os << c.what; }
};

// A controller with two good states, then `rest` (from a comma to the closing brace).
std::string twoStates(const char* rest) {
    // The text stays open after the states array, so rest has to supply the closing brace. Shut is
    // states[0] and Open is states[1], and the expected messages count on that order.
    return std::string(R"({"states": [{"name": "Shut", "clip": "shut"},
                                      {"name": "Open", "clip": "open"}])") +
           rest;
}
// Starts with a comma and leaves the object open, like the states text before it. What follows it
// must therefore also begin with a comma or close the object.
constexpr const char* kOpenBool = R"(, "parameters": [{"name": "open", "type": "bool"}])";
std::string twoStatesOpenBool(const char* rest) {
    // The joined temporary lives until the end of the full expression. Its c_str() is therefore
    // still valid while twoStates copies it into the string it returns.
    return twoStates((std::string(kOpenBool) + rest).c_str());
}

class BadControllerFile : public ::testing::TestWithParam<BadController> {};

TEST_P(BadControllerFile, GetsOneClearMessage) {
    // The process id keeps test processes running at the same time from overwriting each other's
    // file. The rows within one process share the path, one after the other.
    const fs::path file = fs::temp_directory_path() /
                          ("vexa-controller-" + std::to_string(::getpid()) + ".controller.json");
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before load opens it.
    std::ofstream(file) << GetParam().text;
    std::string error;
    EXPECT_FALSE(AnimatorController::load(file, error));
    // Compares the whole text, so an additional message or a different path prefix fails the row.
    // The checks here are non-fatal, which lets the test go on to remove the file.
    EXPECT_EQ(error, file.string() + ": " + GetParam().message);
    fs::remove(file);
}

// Apart from the broken JSON and the missing states key, the messages start with the path of the
// offending value, counted from 0: two states named Shut blame states[1].name. In the broken JSON
// the bracket opens at column 12, and the brace at column 13 is what gets reported.
INSTANTIATE_TEST_SUITE_P(
    EachKindOfMistake, BadControllerFile,
    ::testing::Values(
        BadController{"broken JSON", "{\"states\": [}", "not valid JSON (line 1, column 13)"},
        BadController{"no states", "{}", "missing \"states\""},
        BadController{"empty states", R"({"states": []})",
                      "states: expected a non-empty list of states, got []"},
        BadController{"state without a clip", R"({"states": [{"name": "Shut"}]})",
                      "states[0]: missing \"clip\""},
        BadController{"unknown state key",
                      R"({"states": [{"name": "Shut", "clip": "shut", "looping": true}]})",
                      "states[0]: unknown key \"looping\""},
        BadController{
            "two states of one name",
            R"({"states": [{"name": "Shut", "clip": "a"}, {"name": "Shut", "clip": "b"}]})",
            "states[1].name: a second state named \"Shut\""},
        BadController{"unknown default state", twoStates(R"(, "defaultState": "Ajar"})"),
                      "defaultState: no state named \"Ajar\""},
        BadController{"unknown parameter type",
                      twoStates(R"(, "parameters": [{"name": "open", "type": "string"}]})"),
                      "parameters[0].type: \"string\" is not one of bool, float, int, trigger"},
        BadController{
            "default of the wrong type",
            twoStates(R"(, "parameters": [{"name": "open", "type": "bool", "default": 1}]})"),
            "parameters[0].default: not a default for a bool parameter: 1"},
        BadController{"transition to an unknown state",
                      twoStatesOpenBool(R"(, "transitions": [{"to": "Ajar", "conditions":
                          [{"parameter": "open", "mode": "if"}]}]})"),
                      "transitions[0].to: no state named \"Ajar\""},
        BadController{"transition that never waits",
                      twoStates(R"(, "transitions": [{"from": "Shut", "to": "Open"}]})"),
                      "transitions[0]: needs conditions or an exitTime (it would never wait)"},
        BadController{"condition on an unknown parameter",
                      twoStatesOpenBool(R"(, "transitions": [{"to": "Open", "conditions":
                          [{"parameter": "opne", "mode": "if"}]}]})"),
                      "transitions[0].conditions[0].parameter: no parameter named \"opne\""},
        BadController{"condition mode for another type",
                      twoStatesOpenBool(R"(, "transitions": [{"to": "Open", "conditions":
                          [{"parameter": "open", "mode": "greater", "threshold": 1}]}]})"),
                      "transitions[0].conditions[0].mode: \"greater\" does not apply to the bool "
                      "parameter \"open\""},
        BadController{"comparison without a threshold",
                      twoStates(R"(, "parameters": [{"name": "speed", "type": "float"}],
                          "transitions": [{"to": "Open", "conditions":
                          [{"parameter": "speed", "mode": "greater"}]}]})"),
                      "transitions[0].conditions[0]: missing \"threshold\""},
        BadController{"negative duration",
                      twoStates(R"(, "transitions": [{"to": "Open", "exitTime": 1,
                          "duration": -1}]})"),
                      "transitions[0].duration: expected seconds (0 or more), got -1"}),
    [](const auto& param) {
        // gtest accepts just letters, digits and underscores here, so "broken JSON" becomes
        // "broken_JSON". Names must also stay unique within the suite, so two descriptions must
        // not differ in punctuation alone.
        std::string name = param.param.what;
        for (char& c : name) {
            // isalnum is undefined for negative values other than EOF, which a plain char can
            // hold, hence the cast.
            if (!std::isalnum(static_cast<unsigned char>(c))) {
                c = '_';
            }
        }
        return name;
    });

} // namespace
} // namespace engine

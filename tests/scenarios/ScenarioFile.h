#pragma once
// A scenario file: the run options of a headless `vexa` run, its input script and what the run
// must show (README, "Scenario files"). The checker builds the command line from it, runs the
// binary and compares the printed lines with the expectations.
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace scenario {

using nlohmann::json;

struct Expectation {
    int index = 0; // its place in "expect", from 1, for messages
    std::string watch;
    // When: one frame ("at" seconds, or the last frame), or every frame from..to (with `ever`:
    // at least one of them).
    bool atEnd = false;
    double at = -1;
    double from = -1, to = -1;
    bool ever = false;
    // What: any of these that are given must all hold.
    std::optional<json> equals;
    std::optional<json> near;
    double within = 1e-4;
    std::optional<json> above, below;
    std::optional<bool> changed;
    double since = 0; // "changed": compared with the value at this time (0: the first frame)
};

struct Scenario {
    std::string name; // file name without ".json"
    std::string what;
    std::string scene = "Scene";
    double seconds = 0;
    double dt = 0.02;
    unsigned long long seed = 1;
    std::optional<json> settings; // an object of integers
    // A watch that reads true where the run's clock starts (the input and every time count from
    // there); empty: from the first frame.
    std::string after;
    // Keys and values the settings file holds when the run is over (what the player chose lasts).
    std::optional<json> settingsAfter;
    std::vector<std::string> input;
    std::vector<Expectation> expect;

    // Every watch the expectations read, once each, in first-use order ("scene" is on every
    // line already).
    std::vector<std::string> watches() const;
};

// Reads a scenario from its JSON; on a bad file returns nothing and sets `error`.
std::optional<Scenario> readScenario(const json& file, const std::string& name, std::string& error);

// The arguments after the binary, given where the settings and input files were written.
std::vector<std::string> commandLine(const Scenario& s, const std::string& settingsFile,
                                     const std::string& inputFile);

// Compares the run's lines (one a frame, in order) with the expectations; one message a broken
// expectation, none when all hold.
std::vector<std::string> check(const Scenario& s, const std::vector<json>& lines);

} // namespace scenario

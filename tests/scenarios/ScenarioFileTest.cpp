// The scenario checker's reading of a file and its judgement of a run's lines, on made-up lines:
// a checker that passes a broken run would hide every fault the scenarios are there to show.
#include <gtest/gtest.h>

#include <algorithm>

#include "ScenarioFile.h"

namespace {

using nlohmann::json;

// A run of 4 frames of 0.5 s: x walks 0, 1, 2, 3; the flag turns on in the third frame.
std::vector<json> fourFrames() {
    // The first line is the frame that ends at 0.5 s, so x at time t is 2t - 1: 1 at 1.0 s and 3
    // at 2 s. The library turns a braced list into an object when each element is a pair starting
    // with a string; the three coordinates are no such pairs and become an array.
    std::vector<json> lines;
    for (int i = 0; i < 4; ++i) {
        lines.push_back({{"t", 0.5 * (i + 1)},
                         {"scene", "Scene"},
                         {"P/Transform.position", {i, 1.5, -2}},
                         {"P/C.flag", i >= 2},
                         {"P/C.name", "n"}});
    }
    return lines;
}

// Wraps one expectation in a scenario of 2 seconds at 0.5 s a frame, which makes the 4 lines
// fourFrames gives. The inner braces around `expect` make an array of one. ASSERT_TRUE cannot be
// used in a function that returns a value, so a failed read is recorded and an empty Scenario
// returned; its length of 0 then fails the line count in check.
scenario::Scenario withExpect(const json& expect) {
    const json file = {{"what", "a test"}, {"seconds", 2}, {"dt", 0.5}, {"expect", {expect}}};
    std::string error;
    auto s = scenario::readScenario(file, "t", error);
    EXPECT_TRUE(s.has_value()) << error;
    return s ? *s : scenario::Scenario{};
}

TEST(ScenarioFile, ExpectationsHoldOrBreakOnTheRunsLines) {
    struct Case {
        json expect;
        bool holds;
    };
    const json pos = "P/Transform.position";
    // At 1.0 s x is 1, which lies 0.05 from the wanted 1.05: inside 0.1, outside 0.01. The flag is
    // on from the line at 1.5 s, so a range up to 1 sees it off throughout and one up to 1.5 does
    // not. With "since" 1.5 the third and fourth lines are compared, both with the flag on, hence
    // no change. A watch absent from the lines reads as null, which equals null but not 0.
    const Case cases[] = {
        {{{"watch", "P/C.flag"}, {"at", 1.5}, {"equals", true}}, true},
        {{{"watch", "P/C.flag"}, {"at", 1.0}, {"equals", true}}, false},
        {{{"watch", "P/C.name"}, {"at", "end"}, {"equals", "n"}}, true},
        {{{"watch", "scene"}, {"at", "end"}, {"equals", "Scene"}}, true},
        {{{"watch", "scene"}, {"at", "end"}, {"equals", "Menu"}}, false},
        {{{"watch", pos}, {"at", 1.0}, {"near", {1.05, 1.5, nullptr}}, {"within", 0.1}}, true},
        {{{"watch", pos}, {"at", 1.0}, {"near", {1.05, 1.5, nullptr}}, {"within", 0.01}}, false},
        {{{"watch", pos}, {"at", 1.0}, {"near", {1, 1.5}}}, false}, // wrong length
        {{{"watch", pos}, {"at", 2}, {"above", {2.5, nullptr, nullptr}}, {"below", {3.5}}},
         false}, // "below" is shorter than the value
        {{{"watch", pos}, {"at", 2}, {"above", {2.5, nullptr, nullptr}}}, true},
        {{{"watch", pos}, {"at", 2}, {"above", {3, nullptr, nullptr}}}, false}, // strictly
        {{{"watch", "P/C.flag"}, {"at", 2}, {"above", 0}}, false}, // a bool is no number
        {{{"watch", "P/C.flag"}, {"from", 0}, {"to", 1}, {"equals", false}}, true},
        {{{"watch", "P/C.flag"}, {"from", 0}, {"to", 1.5}, {"equals", false}}, false},
        {{{"watch", "P/C.flag"}, {"from", 0}, {"to", 2}, {"ever", true}, {"equals", true}}, true},
        {{{"watch", "P/C.flag"}, {"from", 0}, {"to", 1}, {"ever", true}, {"equals", true}}, false},
        {{{"watch", pos}, {"at", 2}, {"changed", true}}, true},
        {{{"watch", pos}, {"at", 2}, {"changed", false}}, false},
        {{{"watch", "P/C.name"}, {"at", 2}, {"changed", false}}, true},
        {{{"watch", "P/C.flag"}, {"at", 2}, {"changed", false}, {"since", 1.5}}, true},
        {{{"watch", "P/C.missing"}, {"at", 2}, {"equals", nullptr}}, true},
        {{{"watch", "P/C.missing"}, {"at", 2}, {"equals", 0}}, false},
    };
    // The verdict is compared with `holds` both ways, so an expectation that wrongly passes fails
    // the test just as one that wrongly breaks. The expectation is printed with it, since the loop
    // gives no other sign of which case it was.
    for (const Case& c : cases) {
        const auto failures = scenario::check(withExpect(c.expect), fourFrames());
        EXPECT_EQ(failures.empty(), c.holds) << c.expect.dump() << "\n"
                                             << (failures.empty() ? "" : failures.front());
    }
}

// Three lines stand against four expected frames. The last one still shows the wanted scene, so
// the count alone can make this fail; no line has "app:quit", which then reads as false.
TEST(ScenarioFile, ARunWithTooFewLinesFails) {
    auto lines = fourFrames();
    lines.pop_back();
    EXPECT_FALSE(
        scenario::check(withExpect({{"watch", "scene"}, {"at", "end"}, {"equals", "Scene"}}), lines)
            .empty());
}

// The same three lines are judged twice, and only the flag on the last one differs. The key being
// there is not enough: with false the run counts as cut short, with true "end" means the third
// line and its scene is compared as usual.
TEST(ScenarioFile, ARunTheAppQuitMayEndEarlyOnlyWithTheQuitOnItsLastLine) {
    auto lines = fourFrames();
    lines.pop_back();
    const auto expect = withExpect({{"watch", "scene"}, {"at", "end"}, {"equals", "Scene"}});
    lines.back()["app:quit"] = false;
    EXPECT_FALSE(scenario::check(expect, lines).empty());
    lines.back()["app:quit"] = true;
    EXPECT_TRUE(scenario::check(expect, lines).empty());
}

TEST(ScenarioFile, ABadFileNamesWhatIsWrong) {
    struct Case {
        json file;
        const char* error;
    };
    // A valid expectation, so that a case using it has its fault elsewhere. Reading stops at the
    // first fault, and a second one in the same file could hide the one under test.
    const json ok = {{"watch", "scene"}, {"at", 1}, {"equals", "Scene"}};
    // The whole message is compared, so rewording one in the reader means changing it here too.
    // The double braces after "expect" make an array holding one object. These files leave out
    // "dt", so the default of 0.02 puts the latest allowed time at 2.01, and the expectation at 3
    // is refused; it is the second in its list and is named #2.
    const Case cases[] = {
        {{{"what", "w"}, {"seconds", 2}, {"expect", {ok}}, {"sceen", "X"}},
         "t.json: unknown key \"sceen\""},
        {{{"seconds", 2}, {"expect", {ok}}},
         "t.json: \"what\" says in a sentence what the playthrough shows"},
        {{{"what", "w"}, {"seconds", -1}, {"expect", {ok}}},
         "t.json: \"seconds\", the length of the run, is a number above 0"},
        {{{"what", "w"}, {"seconds", 2}, {"seed", -3}, {"expect", {ok}}},
         "t.json: \"seed\" is a whole number of at least 0"},
        {{{"what", "w"}, {"seconds", 2}, {"expect", json::array()}},
         "t.json: \"expect\" lists what the run must show"},
        {{{"what", "w"}, {"seconds", 2}, {"expect", {{{"watch", "scene"}, {"equals", 1}}}}},
         "t.json: expect #1: say when: \"at\" (seconds or \"end\") or \"from\" and \"to\""},
        {{{"what", "w"}, {"seconds", 2}, {"expect", {{{"watch", "scene"}, {"at", 1}}}}},
         "t.json: expect #1: say what to expect: \"equals\", \"near\", \"above\", \"below\" or "
         "\"changed\""},
        {{{"what", "w"},
          {"seconds", 2},
          {"expect", {{{"watch", "scene"}, {"at", 1}, {"equal", "Scene"}}}}},
         "t.json: expect #1: unknown key \"equal\""},
        {{{"what", "w"},
          {"seconds", 2},
          {"expect", {ok, {{"watch", "scene"}, {"at", 3}, {"equals", "Scene"}}}}},
         "t.json: expect #2 looks past the end of the run"},
        {{{"what", "w"},
          {"seconds", 2},
          {"expect", {{{"watch", "x"}, {"at", 1}, {"near", "far"}}}}},
         "t.json: expect #1: \"near\" is a number or an array of numbers (null: any)"},
        {{{"what", "w"}, {"seconds", 2}, {"input", "0 back"}, {"expect", {ok}}},
         "t.json: \"input\" is an array of script lines"},
        {{{"what", "w"}, {"seconds", 2}, {"after", ""}, {"expect", {ok}}},
         "t.json: \"after\" is a watch that reads true when the run's clock starts"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(scenario::readScenario(c.file, "t", error).has_value()) << c.file.dump();
        EXPECT_EQ(error, c.error);
    }
}

TEST(ScenarioFile, TheCommandLineCarriesTheRunOptionsAndEachWatchOnce) {
    // The vertical axis is watched twice, with "scene" in between, to show that the repeat is
    // dropped and that "scene" gets no --watch of its own. The last expectation sits exactly on
    // the end of the run, which is allowed.
    const json file = {
        {"what", "w"},
        {"scene", "Probe"},
        {"seconds", 1.5},
        {"dt", 0.02},
        {"seed", 7},
        {"settings", {{"DiffData", 2}}},
        {"after", "Player/GameObject.active"},
        {"input", {"0 back"}},
        {"expect",
         {{{"watch", "axis:Vertical"}, {"at", 1}, {"equals", 0}},
          {{"watch", "scene"}, {"at", 1}, {"equals", "Probe"}},
          {{"watch", "axis:Vertical"}, {"at", 1.5}, {"equals", 0}}}},
    };
    std::string error;
    const auto s = scenario::readScenario(file, "t", error);
    ASSERT_TRUE(s.has_value()) << error;
    // The order of the arguments is part of the comparison. commandLine only passes the two file
    // names on and opens neither, so "S" and "I" will do for paths. The numbers must come out in
    // their shortest form, 1.5 and 0.02, without trailing zeros.
    const std::vector<std::string> want = {"--headless",
                                           "--scene",
                                           "Probe",
                                           "--seconds",
                                           "1.5",
                                           "--dt",
                                           "0.02",
                                           "--seed",
                                           "7",
                                           "--settings",
                                           "S",
                                           "--after",
                                           "Player/GameObject.active",
                                           "--input",
                                           "I",
                                           "--watch",
                                           "axis:Vertical"};
    EXPECT_EQ(scenario::commandLine(*s, "S", "I"), want);

    // Without settings of its own a scenario still runs from its file (an empty store), never
    // from the settings stored on the machine.
    json bare = file;
    bare.erase("settings");
    const auto b = scenario::readScenario(bare, "t", error);
    ASSERT_TRUE(b.has_value()) << error;
    const auto args = scenario::commandLine(*b, "S", "I");
    const auto at = std::find(args.begin(), args.end(), "--settings");
    // This has to stop the test when the option is absent, because the next line steps past the
    // iterator, and doing that from end() is undefined. The "--user-data" check further down needs
    // the same guard.
    ASSERT_NE(at, args.end());
    EXPECT_EQ(*std::next(at), "S");

    // A run that checks the stored settings afterwards keeps its file as the durable store.
    json kept = file;
    // "settings" is still in this copy, so the scenario has both keys, and "settingsAfter"
    // decides: the folder of the settings file is passed and "--settings" disappears. This call
    // needs a path with a folder in it, since the parent of a bare "S" would be empty.
    kept["settingsAfter"] = {{"DiffData", 2}};
    const auto k = scenario::readScenario(kept, "t", error);
    ASSERT_TRUE(k.has_value()) << error;
    const auto keptArgs = scenario::commandLine(*k, "/tmp/run/settings.json", "I");
    EXPECT_EQ(std::find(keptArgs.begin(), keptArgs.end(), "--settings"), keptArgs.end());
    const auto folder = std::find(keptArgs.begin(), keptArgs.end(), "--user-data");
    ASSERT_NE(folder, keptArgs.end());
    EXPECT_EQ(*std::next(folder), "/tmp/run");
    // Replaces the integer with a string, the one thing changed since the read that succeeded
    // above. That ties the error to the type of the value and not to the key.
    kept["settingsAfter"] = {{"DiffData", "hard"}};
    EXPECT_FALSE(scenario::readScenario(kept, "t", error).has_value());
    EXPECT_EQ(error, "t.json: \"settingsAfter\" is an object of integers");
}

} // namespace

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include <nlohmann/json.hpp>
#include <unistd.h>

#include "app/Scenario.h"

namespace {

// A settings folder of this test process: a run never reads or writes the settings stored on
// the machine, and two checkouts testing at once never share one.
std::string ownUserData() {
    return " --user-data /tmp/vexa-app-tests-" + std::to_string(getpid());
}

std::string run(const std::string& args, int* status = nullptr) {
    const std::string cmd = std::string(VEXA_BINARY) + " --headless --assets " +
                            VEXA_APP_TEST_DATA + ownUserData() + " " + args + " 2>/dev/null";
    FILE* p = popen(cmd.c_str(), "r");
    std::string out;
    char buf[4096];
    while (size_t n = fread(buf, 1, sizeof buf, p)) {
        out.append(buf, n);
    }
    const int rc = pclose(p);
    if (status) {
        *status = rc;
    }
    return out;
}

std::vector<nlohmann::json> lines(const std::string& out) {
    std::vector<nlohmann::json> v;
    size_t start = 0;
    while (start < out.size()) {
        const size_t end = out.find('\n', start);
        v.push_back(nlohmann::json::parse(out.substr(start, end - start)));
        start = end + 1;
    }
    return v;
}

} // namespace

TEST(Scenario, WatchesSettingsInputAndObjectsAndIsRepeatable) {
    const std::string args = std::string("--scene Probe --seconds 1 --dt 0.05 --watch-every 0.25") +
                             " --settings " + VEXA_APP_TEST_DATA + "/settings.json --input " +
                             VEXA_APP_TEST_DATA + "/probe.script --watch setting:DiffData" +
                             " --watch setting:NightMareOnOff --watch axis:Vertical" +
                             " --watch Floor/Transform.position --watch Floor/GameObject.tag" +
                             " --watch exists:Hidden --watch exists:Nope --seed 7";
    int status = 0;
    const std::string first = run(args, &status);
    ASSERT_EQ(status, 0);
    EXPECT_EQ(first, run(args)); // same seed and script, same bytes
    const auto out = lines(first);
    ASSERT_EQ(out.size(), 4u);
    EXPECT_EQ(first.substr(0, first.find('\n')),
              R"({"t":0.25,"scene":"Probe","setting:DiffData":2,)"
              R"("setting:NightMareOnOff":1,"axis:Vertical":0.75,)"
              R"("Floor/Transform.position":[1.0,0.0,2.0],)"
              R"("Floor/GameObject.tag":"golv","exists:Hidden":true,)"
              R"("exists:Nope":false})");
    EXPECT_EQ(out[3]["t"], 1.0);
    EXPECT_EQ(out[3]["axis:Vertical"], 0.0);
}

// Runs the binary with `args` (a shell command line); gives what it wrote to stderr.
std::string runForErrors(const std::string& args, int& status) {
    const std::string cmd = std::string(VEXA_BINARY) + " " + args + " 2>&1 >/dev/null";
    FILE* p = popen(cmd.c_str(), "r");
    std::string err;
    char buf[4096];
    while (size_t n = fread(buf, 1, sizeof buf, p)) {
        err.append(buf, n);
    }
    status = pclose(p);
    return err;
}

const std::string kProbe =
    std::string("--headless --assets ") + VEXA_APP_TEST_DATA + " --scene Probe";

TEST(Scenario, BadInputIsReportedWithExitCodes) {
    int status = 0;
    run("--scene Missing --seconds 1", &status);
    EXPECT_NE(status, 0);
    run("--scene Probe --dt zero", &status);
    EXPECT_NE(status, 0);
    run("--scene Probe --input /nonexistent.script", &status);
    EXPECT_NE(status, 0);
}

// Every bad value of a flag is an error that names the flag, with a non-zero exit; before, these
// ran silently, ran the default or printed nothing.
TEST(Scenario, BadFlagValuesAreErrorsNamingTheFlag) {
    const std::string longName(5000, 'x');
    struct Case {
        std::string args;
        const char* names;
    };
    const Case cases[] = {
        {"--dt nan", "--dt"},
        {"--dt inf", "--dt"},
        {"--dt 1e-300", "--dt"},
        {"--dt -0.1", "--dt"},
        {"--seconds inf", "--seconds"},
        {"--seconds 1e300", "--seconds"},
        {"--seconds -5", "--seconds"},
        {"--seconds nan", "--seconds"},
        {"--seconds 0", "--seconds"},
        {"--seconds 0.1 --dt 0.5", "--dt"}, // a frame longer than the run
        {"--watch-every nan", "--watch-every"},
        {"--watch-every -1", "--watch-every"},
        {"--at nan", "--at"},
        {"--screenshot /tmp/never.png --at 2", "--at"}, // after the end of the 1 s run
        {"--seed -1", "--seed"},
        {"--seed 1.5", "--seed"},
        {"--seed 18446744073709551616", "--seed"},
        {"--seed 1e3", "--seed"},
        {"--scene " + longName, "--scene"},
        {"--input /", "--input"},         // a directory
        {"--input /dev/null", "--input"}, // a device
        {"--watch nowhere", "--watch"},
        {"--watch Floor/Transform.size", "--watch"},
        {"--watch Nope/Transform.position", "--watch"},
        {"--watch Floor/NoSuchType.x", "--watch"},
        {"--watch axis:Sideways", "--watch"},
        {"--after Nope/GameObject.active", "--after"},
        {"--after Hidden/GameObject.active --dt 1", "--after"}, // never true: gives up, no hang
        {"--size 0x0", "--size"},
        {"--size -5x5", "--size"},
        {"--size 800x600junk", "--size"},
        {"--size 2147483648x1", "--size"}, // past int: once read as a wrapped number
        {"--size 99999x720", "--size"},
    };
    for (const Case& c : cases) {
        int status = 0;
        const std::string err = runForErrors(kProbe + " --seconds 1 " + c.args, status);
        EXPECT_NE(status, 0) << c.args;
        EXPECT_NE(err.find(std::string("vexa: ") + c.names), std::string::npos) << c.args << "\n"
                                                                                << err;
        EXPECT_EQ(err.find("terminate"), std::string::npos) << c.args << "\n" << err;
    }
    // A long name without --headless (a window) is refused as early.
    int status = 0;
    EXPECT_NE(runForErrors("--scene " + longName, status).find("vexa: --scene"), std::string::npos);
    EXPECT_NE(status, 0);
    // The largest seed runs.
    run("--scene Probe --seconds 0.1 --seed 18446744073709551615", &status);
    EXPECT_EQ(status, 0);
}

std::string writeScript(const std::string& name, const std::string& text) {
    const std::string path = testing::TempDir() + std::to_string(::getpid()) + "-" + name;
    FILE* f = std::fopen(path.c_str(), "w");
    std::fputs(text.c_str(), f);
    std::fclose(f);
    return path;
}

// With --after the run's clock starts on the frame the watch comes true: the first line is one
// frame later, the script counts from there and the run lasts --seconds from there.
TEST(Scenario, AfterStartsTheClockWhenTheWatchComesTrue) {
    const std::string script = writeScript("after.script", "0.04 setting DiffData 3\n");
    // The shipped house, where the enemy's brain is off until the day-1 wake-up.
    auto house = [](const std::string& args) {
        const std::string cmd = std::string(VEXA_BINARY) + " --headless --scene Scene --dt 0.02" +
                                ownUserData() + " " + args + " 2>/dev/null";
        FILE* p = popen(cmd.c_str(), "r");
        std::string out;
        char buf[4096];
        while (size_t n = fread(buf, 1, sizeof buf, p)) {
            out.append(buf, n);
        }
        EXPECT_EQ(pclose(p), 0) << args;
        return lines(out);
    };
    const auto v = house("--seconds 0.1 --after VexaParent/EnemyAIVexa.enabled --watch "
                         "VexaParent/EnemyAIVexa.enabled --watch setting:DiffData --input " +
                         script);
    ASSERT_EQ(v.size(), 5u);
    EXPECT_EQ(v[0]["t"], 0.02);
    EXPECT_EQ(v[0]["VexaParent/EnemyAIVexa.enabled"], true);
    // The line at 0.04 s is the frame that ends then; the line written at 0.04 runs before the
    // next frame.
    EXPECT_EQ(v[1]["setting:DiffData"], 0);
    EXPECT_EQ(v[2]["setting:DiffData"], 3);
    EXPECT_EQ(v[4]["t"], 0.1);
    // The wait is a wait: without it the first line has her brain still off.
    const auto plain = house("--seconds 0.02 --watch VexaParent/EnemyAIVexa.enabled");
    ASSERT_EQ(plain.size(), 1u);
    EXPECT_EQ(plain[0]["VexaParent/EnemyAIVexa.enabled"], false);
    // Without --headless it is refused, as the other run options of a script are.
    int status = 0;
    EXPECT_NE(runForErrors("--after Player/GameObject.active", status).find("need --headless"),
              std::string::npos);
    EXPECT_NE(status, 0);
}

// What only the loaded scene can tell is checked before the first frame runs: a button path
// that names nothing, or an object without a button, is an error naming the file and line.
TEST(Scenario, ButtonPathsAreCheckedAgainstTheLoadedScene) {
    struct Case {
        const char* script;
        const char* error;
    };
    const Case cases[] = {
        {"0 back\n0.1 press Nowhere/Button\n", ":2: no object at \"Nowhere/Button\""},
        {"0.1 hold Floor 0.5\n", ":1: \"Floor\" has no button, toggle or dropdown"},
        {"0.1 place Ghost 0 0 0\n", ":1: no object at \"Ghost\""},
    };
    for (const Case& c : cases) {
        const std::string path = writeScript("targets.script", c.script);
        int status = 0;
        const std::string err = runForErrors(kProbe + " --seconds 1 --input " + path, status);
        EXPECT_NE(status, 0) << c.script;
        EXPECT_NE(err.find(path + c.error), std::string::npos) << err;
    }
}

// Lines that run but are likely slips get a warning with their line; the run goes on.
TEST(Scenario, OddLinesAreWarnedAboutWithTheirLine) {
    const std::string path = writeScript(
        "odd.script", "0.2 back\n0.1 back\n0.3 key \"left shift\" down\n0.3 key shiftt down\n"
                      "5 back\n");
    int status = 0;
    const std::string err = runForErrors(kProbe + " --seconds 1 --input " + path, status);
    EXPECT_EQ(status, 0) << err;
    EXPECT_NE(err.find(path + ":2: time 0.1 comes before the time of line 1"), std::string::npos)
        << err;
    EXPECT_NE(err.find(path + ":4: \"shiftt\" is not a key name"), std::string::npos) << err;
    EXPECT_EQ(err.find(":3:"), std::string::npos) << err; // a real key name, in quotes
    EXPECT_NE(err.find(path + ":5: at 5 s, after the end of the run (1 s)"), std::string::npos)
        << err;
}

// Until the splash and the menus exist, a plain start is a start in the house.
TEST(Scenario, APlainStartStartsAtTheSplashAndSceneStartsInTheHouse) {
    for (const auto& [flag, scene] :
         {std::pair{"", "Splash"}, std::pair{" --scene Scene", "Scene"}}) {
        const std::string cmd = std::string(VEXA_BINARY) + " --headless --seconds 0.05 --dt 0.05" +
                                flag + ownUserData() + " 2>/dev/null";
        FILE* p = popen(cmd.c_str(), "r");
        std::string out;
        char buf[4096];
        while (size_t n = fread(buf, 1, sizeof buf, p)) {
            out.append(buf, n);
        }
        ASSERT_EQ(pclose(p), 0) << cmd;
        EXPECT_EQ(nlohmann::json::parse(out)["scene"], scene) << cmd;
    }
}

// Printed lines and the log share one stream with `2>&1`: a log line written mid-run (here the
// enemy's mode change as she sees the player placed in her path) falls between whole lines.
TEST(Scenario, PrintedLinesStayWholeWhenTheLogSharesTheirStream) {
    const std::string settings = writeScript("easy.json", R"({"DiffData": 0})");
    const std::string script = writeScript("seen.script", "0.02 place Player 10 1.45 4\n");
    // Long lines, so that the printed output passes a stdio buffer before the log line comes.
    std::string watches;
    for (const char* w : {"VexaParent/Transform.position", "Player/Transform.position",
                          "VexaParent/Transform.eulerAngles", "Player/Transform.eulerAngles",
                          "VexaParent/EnemyAIVexa.mode"}) {
        watches += std::string(" --watch ") + w;
    }
    const std::string cmd = std::string(VEXA_BINARY) +
                            " --headless --scene Scene --seconds 1.5 --dt 0.02 --seed 5" +
                            " --after VexaParent/EnemyAIVexa.enabled --settings " + settings +
                            " --input " + script + watches + " 2>&1";
    FILE* p = popen(cmd.c_str(), "r");
    std::string out;
    char buf[4096];
    while (size_t n = fread(buf, 1, sizeof buf, p)) {
        out.append(buf, n);
    }
    ASSERT_EQ(pclose(p), 0) << out;
    ASSERT_GT(out.size(), 8192u);
    int logLines = 0, printed = 0;
    size_t start = 0;
    while (start < out.size()) {
        const size_t end = out.find('\n', start);
        const std::string line = out.substr(start, end - start);
        start = end == std::string::npos ? out.size() : end + 1;
        if (line.starts_with("{")) {
            EXPECT_TRUE(nlohmann::json::accept(line)) << line;
            ++printed;
        } else {
            EXPECT_TRUE(line.starts_with("[")) << line;
            logLines += line.find("patrol -> hunt") != std::string::npos;
        }
    }
    EXPECT_EQ(printed, 75);
    EXPECT_EQ(logLines, 1);
}

TEST(Scenario, ScriptErrorsNameTheLine) {
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"x axis Vertical 1", "s:1: a line starts with a time in seconds, got \"x\""},
        {"nan back", "s:1: a line starts with a time in seconds, got \"nan\""},
        {"1e400 back", "s:1: a line starts with a time in seconds, got \"1e400\""},
        {"0.5 jump", "s:1: unknown command \"jump\""},
        {"\n0.5 axis Vertical", "s:2: \"axis\" takes 2 arguments, got 1"},
        {"0.5 back now", "s:1: \"back\" takes 0 arguments, got 1"},
        {"0.5 key w down now", "s:1: \"key\" takes 2 arguments, got 3"},
        {"0.5 axis Mouse X 1", "s:1: \"axis\" takes 2 arguments, got 3"},
        {"0.5 axis \"Mouse X 1", "s:1: a quote is not closed"},
        {"0.5 axis Sideways 1", "s:1: unknown axis \"Sideways\" (Vertical, Horizontal, "
                                "\"Mouse X\" or \"Mouse Y\")"},
        {"0 axis Vertical 1e39", "s:1: axis value must be a number from -1 to 1, got \"1e39\""},
        {"0 axis Vertical 1e300", "s:1: axis value must be a number from -1 to 1, got \"1e300\""},
        {"0 axis Vertical 2", "s:1: axis value must be a number from -1 to 1, got \"2\""},
        {"0 axis Vertical nan", "s:1: axis value must be a number from -1 to 1, got \"nan\""},
        {"1 touch 0 slide 1 2", "s:1: touch FINGER down|move|up X Y (finger 0 to 99, pixels "
                                "within 100000)"},
        {"1 touch 0 down 1e39 2", "s:1: touch FINGER down|move|up X Y (finger 0 to 99, pixels "
                                  "within 100000)"},
        {"1 touch 99999999999 down 1 2", "s:1: touch FINGER down|move|up X Y (finger 0 to 99, "
                                         "pixels within 100000)"},
        {"1 accel 0 1e300 0", "s:1: accel X Y Z (numbers from -100 to 100)"},
        {"1 hold Canvas/B inf", "s:1: hold PATH SECONDS"},
        {"1 setting DiffData two", "s:1: setting KEY INTEGER (a 32-bit integer), got \"two\""},
        {"1 setting DiffData 4294967298",
         "s:1: setting KEY INTEGER (a 32-bit integer), got \"4294967298\""},
        {"1 place Player 1 2", "s:1: \"place\" takes 4 or more arguments, got 3"},
        {"1 place Player 1 2 z", "s:1: place PATH X Y Z (a position within 100000)"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(vexa::parseScript(c.text, "s", error).has_value()) << c.text;
        EXPECT_EQ(error, c.error);
    }
    std::string error;
    auto ok = vexa::parseScript("# c\n  # a \"quote\n2 back\n1 hold Canvas/Crouch Button 0.5\n"
                                "3 axis \"Mouse X\" -0.5\n3 axis Vertical 1e-50\n"
                                "4 press \"Player Controls/A Button\"\n4 place Player 10 1.45 4\n",
                                "s", error);
    ASSERT_TRUE(ok.has_value()) << error;
    ASSERT_EQ(ok->events.size(), 6u);
    EXPECT_EQ(ok->events[0].time, 1.0); // sorted by time
    EXPECT_EQ(ok->events[0].name, "Canvas/Crouch Button");
    EXPECT_EQ(ok->events[0].seconds, 0.5);
    EXPECT_EQ(ok->events[2].name, "Mouse X");
    EXPECT_EQ(ok->events[2].x, -0.5f);
    EXPECT_EQ(ok->events[3].x, 0.0f); // below a float's precision: 0
    EXPECT_EQ(ok->events[4].name, "Player Controls/A Button");
    EXPECT_EQ(ok->events[5].name, "Player");
    EXPECT_EQ(ok->events[5].y, 1.45f);
    EXPECT_EQ(ok->warnings.size(), 1u); // line 3 comes before line 2
}

// A runaway word (a whole file on one line, a pasted blob) shows its first 64 characters in an
// error, not all of it.
TEST(Scenario, ErrorsShowTheStartOfALongWord) {
    EXPECT_EQ(vexa::clipped(std::string(64, 'x')), std::string(64, 'x'));
    EXPECT_EQ(vexa::clipped(std::string(65, 'x')), std::string(64, 'x') + "...");

    const std::string word(200000, 'w');
    const std::string shown = "\"" + std::string(64, 'w') + "...\"";
    struct Case {
        std::string text;
        std::string error;
    };
    const Case cases[] = {
        {word + " back", "s:1: a line starts with a time in seconds, got " + shown},
        {"1 " + word, "s:1: unknown command " + shown},
        {"1 axis " + word + " 1",
         "s:1: unknown axis " + shown + " (Vertical, Horizontal, \"Mouse X\" or \"Mouse Y\")"},
        {"1 axis Vertical " + word, "s:1: axis value must be a number from -1 to 1, got " + shown},
        {"1 setting DiffData " + word, "s:1: setting KEY INTEGER (a 32-bit integer), got " + shown},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(vexa::parseScript(c.text, "s", error).has_value());
        EXPECT_EQ(error, c.error);
    }

    // On the command line: one argument may hold up to 128 kB.
    const std::string arg(100000, '7');
    for (const std::string flag : {"--seed", "--watch", "--size", "--dt"}) {
        int status = 0;
        const std::string err = runForErrors(kProbe + " --seconds 1 " + flag + " " + arg, status);
        EXPECT_NE(status, 0) << flag;
        EXPECT_NE(err.find(std::string(64, '7') + "..."), std::string::npos) << flag << "\n"
                                                                             << err.substr(0, 300);
        EXPECT_LT(err.find('\n'), 300u) << flag << "\n" << err.substr(0, 300); // then the usage
    }
}

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include <nlohmann/json.hpp>

#include "app/Scenario.h"

namespace {

std::string run(const std::string& args, int* status = nullptr) {
    const std::string cmd = std::string(VEXA_BINARY) + " --headless --assets " +
                            VEXA_APP_TEST_DATA + " " + args + " 2>/dev/null";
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

TEST(Scenario, BadInputIsReportedWithExitCodes) {
    int status = 0;
    run("--scene Missing --seconds 1", &status);
    EXPECT_NE(status, 0);
    run("--scene Probe --dt zero", &status);
    EXPECT_NE(status, 0);
    run("--scene Probe --input /nonexistent.script", &status);
    EXPECT_NE(status, 0);
}

TEST(Scenario, ScriptErrorsNameTheLine) {
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"x axis Vertical 1", "s:1: a line starts with a time in seconds, got \"x\""},
        {"0.5 jump", "s:1: unknown command \"jump\""},
        {"\n0.5 axis Vertical", "s:2: \"axis\" takes 2 arguments"},
        {"1 touch 0 slide 1 2", "s:1: touch FINGER down|move|up X Y"},
        {"1 setting DiffData two", "s:1: setting KEY INTEGER"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(vexa::parseScript(c.text, "s", error).has_value()) << c.text;
        EXPECT_EQ(error, c.error);
    }
    std::string error;
    auto ok = vexa::parseScript("# c\n2 back\n1 hold Canvas/Crouch Button 0.5\n", "s", error);
    ASSERT_TRUE(ok.has_value()) << error;
    EXPECT_EQ(ok->size(), 2u);
    EXPECT_EQ(ok->front().time, 1.0); // sorted by time
}

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "app/Scenario.h"

// Inputs the scenario-parser fuzzer crashed on: each parses (or fails with a message) and no more.
TEST(ScriptFuzzCases, ALineOfOtherWhitespaceIsBlank) {
    std::ifstream in(std::string(VEXA_APP_TEST_DATA) + "/fuzz/vertical-tab-line.script",
                     std::ios::binary);
    std::stringstream b;
    b << in.rdbuf();
    for (const std::string& text : {b.str(), std::string("\v\n"), std::string("\f\n0 back\n")}) {
        std::string error;
        const auto script = vexa::parseScript(text, "s", error);
        EXPECT_TRUE(script || !error.empty());
    }
    std::string error;
    const auto script = vexa::parseScript("\v\n\f\n0 back\n", "s", error);
    ASSERT_TRUE(script) << error;
    EXPECT_EQ(script->events.size(), 1u);
}

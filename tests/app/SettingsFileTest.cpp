/*
 * Runs loadSettingsFile on bad, partly bad and missing files and checks its three outputs: the
 * returned error text, the settings store and the log. The last test meets the same refusal from
 * outside, through the binary's output and exit code. All tests use one directory named after the
 * process id, so each empties it first and they must run one after another within a process.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/SettingsFile.h"
#include "engine/core/Log.h"
#include "engine/settings/Settings.h"

namespace {

std::filesystem::path freshDir() {
    auto d =
        std::filesystem::temp_directory_path() / ("vexa_settings_file_" + std::to_string(getpid()));
    // A failed ASSERT leaves a test before its own cleanup, so leftovers are cleared here.
    std::filesystem::remove_all(d);
    std::filesystem::create_directories(d);
    return d;
}

} // namespace

TEST(SettingsFile, OnlyAnObjectOfIntegersInARegularFileIsTaken) {
    struct Case {
        const char* text; // nullptr: the path is a FIFO
        const char* error;
    };
    const Case cases[] = {
        {"[1, 2]", "is not a JSON object"},
        {"{\"DiffData\": 1.5}", "holds a value that is not an integer under \"DiffData\""},
        {"{\"DiffData\": \"2\"}", "holds a value that is not an integer under \"DiffData\""},
        {"{\"DiffData\": 2", "is not valid JSON"},
        {nullptr, "is not a regular file"},
    };
    const auto dir = freshDir();
    for (const Case& c : cases) {
        const auto file = dir / "s.json";
        // mkfifo fails on a path that exists, and the previous case left a file there.
        std::filesystem::remove(file);
        if (c.text) {
            std::ofstream(file) << c.text;
        } else {
            // Nothing opens the write end, so a loader that did a blocking open before checking
            // the file's kind would hang here.
            ASSERT_EQ(mkfifo(file.c_str(), 0644), 0);
        }
        engine::Log log;
        log.setStderrEnabled(false);
        engine::MemorySettings s;
        // With one key already present, a size of 1 afterwards shows that nothing was added.
        s.setInt("Kept", 1);
        const std::string error = vexa::loadSettingsFile(file, s, log);
        EXPECT_NE(error.find(file.string()), std::string::npos) << error;
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
        EXPECT_EQ(s.values().size(), 1u) << error; // nothing was set
    }
    engine::Log log;
    engine::MemorySettings s;
    EXPECT_NE(vexa::loadSettingsFile(dir / "none.json", s, log).find("cannot read"),
              std::string::npos);
    std::filesystem::remove_all(dir);
}

TEST(SettingsFile, AValueOutsideTheIntRangeIsNamedAndLeftAtItsDefault) {
    const auto dir = freshDir();
    // 4294967298 is 2^32 + 2, so cutting it to 32 bits would store a believable 2.
    std::ofstream(dir / "s.json") << R"({"DiffData": 4294967298, "NightMareOnOff": 1})";
    engine::Log log;
    log.setStderrEnabled(false);
    engine::LogCapture cap(log);
    engine::MemorySettings s;
    EXPECT_EQ(vexa::loadSettingsFile(dir / "s.json", s, log), "");
    EXPECT_FALSE(s.hasKey("DiffData"));
    EXPECT_EQ(s.getInt("NightMareOnOff"), 1);
    ASSERT_EQ(cap.lines().size(), 1u);
    EXPECT_EQ(cap.lines()[0].level, engine::LogLevel::Warning);
    EXPECT_NE(cap.lines()[0].text.find("\"DiffData\" holds 4294967298"), std::string::npos);
    std::filesystem::remove_all(dir);
}

TEST(SettingsFile, TheGameRefusesABadFileWithAnExitCode) {
    const auto dir = freshDir();
    std::ofstream(dir / "s.json") << "[1, 2]";
    // popen captures only stdout, so stderr is joined to it for the message check.
    const std::string cmd = std::string(VEXA_BINARY) + " --headless --assets " +
                            VEXA_APP_TEST_DATA + " --scene Probe --seconds 0.1 --settings " +
                            (dir / "s.json").string() + " 2>&1";
    FILE* p = popen(cmd.c_str(), "r");
    std::string out;
    char buf[4096];
    while (size_t n = fread(buf, 1, sizeof buf, p)) {
        out.append(buf, n);
    }
    const int status = pclose(p);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 2) << out;
    EXPECT_NE(out.find("is not a JSON object"), std::string::npos) << out;
    std::filesystem::remove_all(dir);
}

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/settings/Settings.h"

using namespace engine;

namespace {
std::filesystem::path freshDir(const char* name) {
    auto d = std::filesystem::temp_directory_path() /
             ("vexa_settings_" + std::to_string(getpid()) + name);
    std::filesystem::remove_all(d);
    std::filesystem::create_directories(d);
    return d;
}
} // namespace

TEST(Settings, DefaultsKeysAndDurableWrites) {
    const auto dir = freshDir("basic");
    Log log;
    log.setStderrEnabled(false);
    {
        FileSettings s(dir / "settings.json", log);
        EXPECT_EQ(s.getInt("DiffData"), 0);
        EXPECT_EQ(s.getInt("slideData", 150), 150);
        EXPECT_FALSE(s.hasKey("DiffData"));
        s.setInt("DiffData", 3);
        s.setInt("MenuKey", 2);
        s.deleteKey("MenuKey");
    }
    FileSettings again(dir / "settings.json", log);
    EXPECT_EQ(again.getInt("DiffData"), 3);
    EXPECT_FALSE(again.hasKey("MenuKey"));
    EXPECT_FALSE(std::filesystem::exists(dir / "settings.json.tmp"));
    std::filesystem::remove_all(dir);
}

TEST(Settings, CorruptFileGivesOneWarningIsKeptAsideAndDefaultsApply) {
    const auto dir = freshDir("corrupt");
    for (const char* text : {"{\"DiffData\": 2", "[1, 2]", "{\"DiffData\": \"two\"}"}) {
        std::ofstream(dir / "settings.json") << text;
        Log log;
        log.setStderrEnabled(false);
        LogCapture cap(log);
        FileSettings s(dir / "settings.json", log);
        EXPECT_EQ(s.getInt("DiffData"), 0) << text;
        ASSERT_EQ(cap.lines().size(), 1u) << text;
        EXPECT_EQ(cap.lines()[0].level, LogLevel::Warning);
        EXPECT_NE(cap.lines()[0].text.find("starting from defaults"), std::string::npos);
        ASSERT_FALSE(s.setAside().empty());
        std::ifstream kept(s.setAside());
        std::string content((std::istreambuf_iterator<char>(kept)), {});
        EXPECT_EQ(content, text);
        s.setInt("DiffData", 1);
        FileSettings reread(dir / "settings.json", log);
        EXPECT_EQ(reread.getInt("DiffData"), 1);
        std::filesystem::remove(dir / "settings.json");
    }
    std::filesystem::remove_all(dir);
}

TEST(Settings, KilledWriterLeavesOldOrNewValueNeverABrokenFile) {
    const auto dir = freshDir("kill");
    const auto file = dir / "settings.json";
    Log log;
    log.setStderrEnabled(false);
    {
        FileSettings s(file, log);
        s.setInt("counter", 0);
    }
    for (int round = 0; round < 20; ++round) {
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            Log childLog;
            childLog.setStderrEnabled(false);
            FileSettings s(file, childLog);
            for (int i = 1;; ++i) {
                s.setInt("counter", i);
                s.setInt("padding" + std::to_string(i % 50), i);
            }
        }
        usleep(2000 + 700 * round);
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        std::ifstream in(file);
        nlohmann::json j;
        ASSERT_NO_THROW(j = nlohmann::json::parse(in)) << "round " << round;
        EXPECT_TRUE(j.contains("counter"));
        LogCapture cap(log);
        FileSettings check(file, log);
        EXPECT_TRUE(cap.lines().empty()) << "round " << round;
    }
    std::filesystem::remove_all(dir);
}

TEST(Settings, MemoryStoreForTests) {
    MemorySettings s;
    s.setInt("a", 5);
    EXPECT_EQ(s.getInt("a"), 5);
    s.deleteAll();
    EXPECT_FALSE(s.hasKey("a"));
}

/*
 * Checks an integer settings store kept in one JSON file, using real folders, forked processes and
 * kills. A typical test takes an empty folder from freshDir, prepares settings.json, builds
 * FileSettings on it, and compares what the getters return, the warnings LogCapture collected and
 * the bytes contentOf finds on disk. The capture is attached to the log before the store is built,
 * so that warnings raised while loading are counted. A store holds its folder for as long as it
 * lives, so the inner scopes decide when the next store may save there.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/settings/Settings.h"

using namespace engine;

namespace {
std::filesystem::path freshDir(const char* name) {
    auto d = std::filesystem::temp_directory_path() /
             ("vexa_settings_" + std::to_string(getpid()) + name);
    // An earlier run that stopped at a failed assertion leaves its folder behind, and a later
    // process can get the same id, so old contents are cleared first.
    std::filesystem::remove_all(d);
    std::filesystem::create_directories(d);
    return d;
}

std::string contentOf(const std::filesystem::path& p) {
    // Binary mode keeps the bytes exact for whole-file comparisons. A file that cannot be opened
    // gives an empty string, not an error.
    std::ifstream in(p, std::ios::binary);
    std::stringstream b;
    b << in.rdbuf();
    return b.str();
}

// The temporaries a writer leaves when it is killed mid-write.
int temporariesIn(const std::filesystem::path& dir) {
    int n = 0;
    for (const auto& e : std::filesystem::directory_iterator(dir)) {
        // rfind with position 0 can match only at the start, so this is a prefix test:
        // "settings.json.tmp" and "settings.json.tmp.7" count, "settings.json" does not.
        n += e.path().filename().string().rfind("settings.json.tmp", 0) == 0 ? 1 : 0;
    }
    return n;
}

// Declare it before the LogCapture and the stores that use its log: locals are destroyed in
// reverse order, so the log then outlives them.
struct QuietLog {
    QuietLog() { log.setStderrEnabled(false); }
    Log log;
};
} // namespace

TEST(Settings, DefaultsKeysAndDurableWrites) {
    const auto dir = freshDir("basic");
    Log log;
    log.setStderrEnabled(false);
    {
        // This store must be gone before `again` opens the same folder, so that the second one
        // reads the file as its sole owner.
        FileSettings s(dir / "settings.json", log);
        EXPECT_EQ(s.getInt("DiffData"), 0);
        EXPECT_EQ(s.getInt("slideData", 150), 150);
        // The two reads above must not have created the key; getInt alone could not show that,
        // since an absent key and a stored 0 both read as 0.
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
    // Well-formed JSON padded with spaces to 15 bytes over the limit, so only its length can get
    // it rejected. Had it been loaded, DiffData would read 2 instead of 0.
    const std::string oversized =
        "{\"DiffData\": 2" + std::string(kMaxSettingsFileBytes, ' ') + "}";
    for (const std::string& text :
         {std::string("{\"DiffData\": 2"), std::string("[1, 2]"),
          std::string("{\"DiffData\": \"two\"}"), std::string("{\"DiffData\": 2.5}"), oversized}) {
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before the store opens it.
        std::ofstream(dir / "settings.json") << text;
        Log log;
        log.setStderrEnabled(false);
        LogCapture cap(log);
        FileSettings s(dir / "settings.json", log);
        // Keeps failure messages short; the oversized text would otherwise be printed whole.
        const std::string shown = text.substr(0, 20);
        EXPECT_EQ(s.getInt("DiffData"), 0) << shown;
        ASSERT_EQ(cap.lines().size(), 1u) << shown;
        EXPECT_EQ(cap.lines()[0].level, LogLevel::Warning);
        EXPECT_NE(cap.lines()[0].text.find("starting from defaults"), std::string::npos);
        ASSERT_FALSE(s.setAside().empty());
        std::ifstream kept(s.setAside());
        // The extra parentheses stop this from being parsed as a function declaration; the empty
        // braces are the end-of-stream iterator.
        std::string content((std::istreambuf_iterator<char>(kept)), {});
        EXPECT_EQ(content, text);
        s.setInt("DiffData", 1);
        EXPECT_EQ(nlohmann::json::parse(contentOf(dir / "settings.json")),
                  nlohmann::json({{"DiffData", 1}}));
        // Only the live file is removed. The copy set aside stays, so from the second text on,
        // setAside must lead to the new content although an older copy exists.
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
        // Puts a complete file in place before the first kill, so "counter" must be present even
        // if a child dies before its first write.
        s.setInt("counter", 0);
    }
    for (int round = 0; round < 20; ++round) {
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            Log childLog;
            childLog.setStderrEnabled(false);
            FileSettings s(file, childLog);
            // The loop has no exit: SIGKILL is the only way out, so the store's destructor never
            // runs in the child.
            for (int i = 1;; ++i) {
                s.setInt("counter", i);
                // Adds up to 50 further keys, padding0 to padding49, so the file grows and there
                // is more to write when the kill lands; i = 51 reuses padding1.
                s.setInt("padding" + std::to_string(i % 50), i);
            }
        }
        // Shifts the moment of the kill from 2 ms in round 0 to 15.3 ms in round 19, so that it
        // hits different stages of a write.
        usleep(2000 + 700 * round);
        kill(pid, SIGKILL);
        int status = 0;
        // Waits until the child is really gone; before that it could still be writing or holding
        // the folder.
        waitpid(pid, &status, 0);
        std::ifstream in(file);
        nlohmann::json j;
        // Parsed directly, before `check` opens the folder, so that nothing the store does on
        // opening can hide a broken file.
        ASSERT_NO_THROW(j = nlohmann::json::parse(in)) << "round " << round;
        EXPECT_TRUE(j.contains("counter"));
        LogCapture cap(log);
        FileSettings check(file, log);
        EXPECT_TRUE(cap.lines().empty()) << "round " << round;
        EXPECT_EQ(temporariesIn(dir), 0) << "round " << round; // the owner cleared them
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

TEST(Settings, ValuesOutsideTheIntRangeAreNamedAndReadAsTheDefaultAndTheFileKeepsThem) {
    const auto dir = freshDir("range");
    const auto file = dir / "settings.json";
    // DiffData is 2^32 + 2, which would become a believable 2 if cut to 32 bits. slideData and
    // MenuKey lie one step outside the int range, Big is the largest unsigned 64-bit number, and
    // Top and Bottom are the exact limits, which must still load.
    const char* text =
        R"({"DiffData": 4294967298, "slideData": -2147483649, "MenuKey": 2147483648,)"
        R"( "Big": 18446744073709551615, "Top": 2147483647, "Bottom": -2147483648})";
    std::ofstream(file) << text;
    QuietLog q;
    LogCapture cap(q.log);
    {
        FileSettings s(file, q.log);
        // The default 1 differs both from the wrapped value 2 and from the usual default 0, so
        // neither can pass for it.
        EXPECT_EQ(s.getInt("DiffData", 1), 1);
        EXPECT_EQ(s.getInt("slideData", 150), 150);
        EXPECT_FALSE(s.hasKey("MenuKey"));
        EXPECT_FALSE(s.hasKey("Big"));
        EXPECT_EQ(s.getInt("Top"), 2147483647);
        EXPECT_EQ(s.getInt("Bottom"), -2147483648);
        // One warning for each of the four unusable values, none for the two limits.
        ASSERT_EQ(cap.lines().size(), 4u);
        for (const char* key :
             {"\"DiffData\" holds 4294967298", "\"slideData\" holds -2147483649",
              "\"MenuKey\" holds 2147483648", "\"Big\" holds 18446744073709551615"}) {
            bool named = false;
            for (const auto& line : cap.lines()) {
                named = named || (line.level == LogLevel::Warning &&
                                  line.text.find(key) != std::string::npos &&
                                  line.text.find("using the default") != std::string::npos);
            }
            EXPECT_TRUE(named) << key;
        }
        EXPECT_EQ(contentOf(file), text); // loading changes nothing
        // Another change is saved; the values the game could not use are written back as they were.
        s.setInt("Top", 5);
        auto j = nlohmann::json::parse(contentOf(file));
        // Comparing the printed digits shows a value that was wrapped or rounded on its way
        // through the store.
        EXPECT_EQ(j["DiffData"].dump(), "4294967298");
        EXPECT_EQ(j["slideData"].dump(), "-2147483649");
        EXPECT_EQ(j["Big"].dump(), "18446744073709551615");
        EXPECT_EQ(j["Top"], 5);
        // The game's own value replaces one, and a deleted key goes.
        s.setInt("DiffData", 2);
        // hasKey denied this key above, yet deleting it must still take the preserved value out of
        // the file.
        s.deleteKey("MenuKey");
        j = nlohmann::json::parse(contentOf(file));
        EXPECT_EQ(j["DiffData"], 2);
        EXPECT_FALSE(j.contains("MenuKey"));
    }
    std::filesystem::remove_all(dir);
}

// Runs `check` in a child that cannot read files it does not own (root reads everything), and
// returns whether the child's expectations held.
template <class F> bool inUnprivilegedChild(F check) {
    const pid_t pid = fork();
    if (pid == 0) {
        // The group has to change first: once the user id is no longer root, setgid would be
        // refused. A child that is not root to begin with keeps its ids.
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) {
            _exit(3);
        }
        check();
        // Failures recorded here exist only in the child's copy of the test state, so the exit
        // code carries them to the parent. _exit skips the exit handlers and stream flushing
        // inherited from the parent.
        _exit(::testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    // A child that was killed or could not drop its rights counts as failed too.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST(Settings, AFileThatCannotBeReadIsKeptAndNeverOverwritten) {
    const auto dir = freshDir("unreadable");
    const auto file = dir / "settings.json";
    std::ofstream(file) << R"({"DiffData": 2})";
    ::chmod(file.c_str(), 0);
    ::chmod(dir.c_str(), 0777); // the child may write the folder: only the file is closed to it
    EXPECT_TRUE(inUnprivilegedChild([&] {
        QuietLog q;
        LogCapture cap(q.log);
        FileSettings s(file, q.log);
        EXPECT_EQ(s.getInt("DiffData"), 0);
        EXPECT_FALSE(s.durable());
        // Unreadable is not treated as corrupt: the contents are unknown, so the file stays under
        // its own name.
        EXPECT_TRUE(s.setAside().empty());
        ASSERT_EQ(cap.lines().size(), 1u);
        EXPECT_NE(cap.lines()[0].text.find("cannot be read"), std::string::npos);
        s.setInt("DiffData", 3);
        EXPECT_EQ(s.getInt("DiffData"), 3); // held in memory for this run
    }));
    ::chmod(file.c_str(), 0644);
    EXPECT_EQ(contentOf(file), R"({"DiffData": 2})");
    EXPECT_FALSE(std::filesystem::exists(dir / "settings.json.corrupt"));
    std::filesystem::remove_all(dir);
}

TEST(Settings, OnlyRegularFilesAreReadAndOthersStayInPlace) {
    struct Case {
        const char* name;
        std::function<void(const std::filesystem::path&)> make;
        std::filesystem::file_type type; // of the link's target where there is a link
    };
    // A plain open of a fifo for reading waits for a writer, and none comes here, so a store that
    // did not look at the type first could hang the test.
    const Case cases[] = {
        {"fifo", [](const auto& p) { ASSERT_EQ(mkfifo(p.c_str(), 0644), 0); },
         std::filesystem::file_type::fifo},
        {"link to a fifo",
         [](const auto& p) {
             ASSERT_EQ(mkfifo((p.string() + ".fifo").c_str(), 0644), 0);
             std::filesystem::create_symlink(p.string() + ".fifo", p);
         },
         std::filesystem::file_type::fifo},
        {"link to a device", [](const auto& p) { std::filesystem::create_symlink("/dev/null", p); },
         std::filesystem::file_type::character},
        {"folder", [](const auto& p) { std::filesystem::create_directory(p); },
         std::filesystem::file_type::directory},
    };
    for (const Case& c : cases) {
        const auto dir = freshDir("special");
        const auto file = dir / "settings.json";
        c.make(file);
        QuietLog q;
        LogCapture cap(q.log);
        {
            FileSettings s(file, q.log);
            EXPECT_FALSE(s.durable()) << c.name;
            ASSERT_EQ(cap.lines().size(), 1u) << c.name;
            EXPECT_NE(cap.lines()[0].text.find("is not a regular file"), std::string::npos);
            s.setInt("DiffData", 1);
        }
        // status follows links, so this sees the target. A save that had put a new file over the
        // path would show up as a regular file.
        EXPECT_EQ(std::filesystem::status(file).type(), c.type) << c.name;
        EXPECT_FALSE(std::filesystem::exists(dir / "settings.json.corrupt")) << c.name;
        std::filesystem::remove_all(dir);
    }
}

TEST(Settings, OneStoreOwnsTheFolderAndASecondKeepsItsChangesInMemory) {
    const auto dir = freshDir("owner");
    const auto file = dir / "settings.json";
    QuietLog q;
    LogCapture cap(q.log);
    {
        FileSettings first(file, q.log);
        first.setInt("DiffData", 1);
        {
            FileSettings second(file, q.log);
            EXPECT_EQ(second.getInt("DiffData"), 1); // it reads the folder
            EXPECT_FALSE(second.durable());
            // The capture covers both stores, so a count of one also shows that the first opened
            // silently.
            ASSERT_EQ(cap.lines().size(), 1u);
            EXPECT_NE(cap.lines()[0].text.find("in use by another instance"), std::string::npos);
            second.setInt("DiffData", 3);
            EXPECT_EQ(second.getInt("DiffData"), 3);
        }
        // Checked after `second` is destroyed, so neither its setInt nor its closing may have
        // saved the 3.
        EXPECT_EQ(nlohmann::json::parse(contentOf(file)), nlohmann::json({{"DiffData", 1}}));
    }
    FileSettings next(file, q.log); // the folder is free again
    EXPECT_TRUE(next.durable());
    next.setInt("DiffData", 2);
    EXPECT_EQ(nlohmann::json::parse(contentOf(file)), nlohmann::json({{"DiffData", 2}}));
    std::filesystem::remove_all(dir);
}

TEST(Settings, ALeftoverInTheWayOfTheTemporaryNameDoesNotStopWrites) {
    const auto dir = freshDir("leftover");
    // A folder under this name cannot be opened as a file for writing, so the store has to get
    // past it.
    std::filesystem::create_directory(dir / "settings.json.tmp");
    QuietLog q;
    LogCapture cap(q.log);
    FileSettings s(dir / "settings.json", q.log);
    s.setInt("DiffData", 2);
    EXPECT_TRUE(cap.lines().empty());
    EXPECT_EQ(nlohmann::json::parse(contentOf(dir / "settings.json")),
              nlohmann::json({{"DiffData", 2}}));
    std::filesystem::remove_all(dir);
}

TEST(Settings, TwoGamesWritingOneFolderAlwaysLeaveAValidFile) {
    const auto dir = freshDir("two");
    const auto file = dir / "settings.json";
    for (int round = 0; round < 100; ++round) {
        // Both games start writing at the same moment: when the parent closes the pipe.
        int go[2];
        ASSERT_EQ(pipe(go), 0);
        pid_t children[2];
        for (int c = 0; c < 2; ++c) {
            children[c] = fork();
            ASSERT_GE(children[c], 0);
            if (children[c] == 0) {
                // A pipe reports its end only when every write end is closed; a child keeping its
                // own copy would wait forever in the loop below.
                close(go[1]);
                char byte = 0;
                while (read(go[0], &byte, 1) > 0) {
                }
                // Each game opens the folder a few times, as a player restarting would.
                for (int start = 0; start < 2; ++start) {
                    QuietLog q;
                    FileSettings s(file, q.log);
                    // Game 0 writes two keys and game 1 three, so their files differ in length and
                    // a mix of both is more likely to be invalid. In round 7 the second start
                    // writes 71.
                    for (int i = 0; i < 2 + c; ++i) {
                        s.setInt("game" + std::to_string(c) + "_" + std::to_string(i),
                                 round * 10 + start);
                    }
                }
                _exit(0);
            }
        }
        close(go[0]);
        close(go[1]);
        for (pid_t pid : children) {
            int status = 0;
            waitpid(pid, &status, 0);
            ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "round " << round;
        }
        // Read without building a FileSettings, which would clear leftover temporaries and so
        // defeat the last check of the round.
        const SettingsFileRead read = readSettingsFile(file);
        ASSERT_EQ(read.status, SettingsFileRead::Status::Ok) << "round " << round;
        const SettingsText parsed = parseSettingsText(read.text);
        ASSERT_EQ(parsed.problem, "") << "round " << round << ": " << read.text;
        // Which game's values survive depends on who held the folder, so only their presence is
        // asked for.
        EXPECT_FALSE(parsed.values.empty()) << "round " << round;
        EXPECT_EQ(temporariesIn(dir), 0) << "round " << round;
    }
    std::filesystem::remove_all(dir);
}

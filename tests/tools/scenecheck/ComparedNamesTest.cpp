// The scene check's report of names compared in code that no scene holds, run on fixture asset
// folders built here from the same constant lists.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "tools/scenecheck/ComparedNames.h"

namespace fs = std::filesystem;
using scenecheck::ComparedName;
using scenecheck::NameKind;

namespace {

// An exitCode of -1 means the tool gave no ordinary exit: it could not be started, or a signal
// ended it. The tests expect 0 or 1, so neither can pass for a result.
struct CheckRun {
    int exitCode = -1;
    std::string output;
};

// Runs the built tool through the shell. The single quotes keep a folder path with spaces together
// as one argument, and 2>&1 is needed because popen in read mode catches standard output alone.
CheckRun runCheck(const fs::path& assets) {
    const std::string cmd = std::string(SCENECHECK_BINARY) + " '" + assets.string() + "' 2>&1";
    CheckRun r;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) {
        return r;
    }
    char buf[512];
    // Reads to the end of the output before pclose, which waits for the tool to finish. A line
    // longer than the buffer comes in pieces and is joined again here.
    while (fgets(buf, sizeof buf, p)) {
        r.output += buf;
    }
    const int status = pclose(p);
    // The status from pclose is a wait status, not an exit code: WEXITSTATUS has a meaning only
    // once WIFEXITED is true.
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

// An asset folder with one scene that holds every compared name the check wants held, except
// `leaveOut`, plus `extra` (an expected-missing name to hold anyway).
class Fixture {
public:
    // The test name and the process id keep tests that run at the same time out of each other's
    // folders. Fixtures made in a loop within one test share a path, so each must be gone before
    // the next is built.
    explicit Fixture(const std::string& testName)
        : root_(fs::temp_directory_path() /
                ("scenecheck-" + testName + "-" + std::to_string(::getpid()))) {
        // A run that was killed never reached its destructor; its leftover scenes or clips would
        // count as held names here.
        fs::remove_all(root_);
        fs::create_directories(root_ / "scenes");
        fs::create_directories(root_ / "clips");
    }
    ~Fixture() { fs::remove_all(root_); }
    // The destructor deletes the folder, so a copy going out of scope would take it away from the
    // other.
    Fixture(const Fixture&) = delete;
    Fixture& operator=(const Fixture&) = delete;

    const fs::path& assets() const { return root_; }

    void writeScene(std::string_view leaveOut, std::string_view extra = {}) {
        nlohmann::json objects = nlohmann::json::array();
        int n = 0;
        for (const ComparedName& name : scenecheck::comparedNames()) {
            const bool wanted = !scenecheck::expectedMissing(name.value) || name.value == extra;
            // leaveOut is matched by value alone, whatever the kind, and it wins over extra.
            if (!wanted || name.value == leaveOut) {
                continue;
            }
            // The counter gives each holder its own filler name, so a tag or clip is held without
            // its object's name being one of the compared names.
            const std::string holder = "Holder" + std::to_string(n++);
            switch (name.kind) {
            case NameKind::Tag:
                objects.push_back({{"name", holder}, {"tag", name.value}});
                break;
            case NameKind::ObjectName:
                objects.push_back({{"name", name.value}});
                break;
            case NameKind::Clip:
                // Any clip will do under the compared name.
                fs::copy_file(fs::path(SHIPPED_ASSETS) / "clips" / "exampleDoorOpen.json",
                              root_ / "clips" / (std::string(name.value) + ".json"),
                              fs::copy_options::overwrite_existing);
                // The doubled braces make "components" an array with one object in it: nlohmann
                // reads a list made up of string-led pairs as an object, and other lists as
                // arrays.
                objects.push_back({{"name", holder},
                                   {"components",
                                    {{{"type", "Animation"},
                                      {"playAutomatically", false},
                                      {"clips", {name.value}}}}}});
                break;
            }
        }
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the tool reads it.
        std::ofstream(root_ / "scenes" / "Fixture.json") << nlohmann::json{{"objects", objects}};
    }

private:
    fs::path root_;
};

// current_test_info() is null outside a running test, so call this from a test body only.
std::string testName() {
    return testing::UnitTest::GetInstance()->current_test_info()->name();
}

} // namespace

TEST(ComparedNames, ASceneSetHoldingEveryNameButTheExpectedMissingPasses) {
    Fixture f(testName());
    f.writeScene({});
    const CheckRun r = runCheck(f.assets());
    EXPECT_EQ(r.exitCode, 0) << r.output;
    // The names on the expected-missing list are still reported in a passing run, without quotes.
    EXPECT_NE(r.output.find("expected missing: bastudoorLocked, noiseobject"), std::string::npos)
        << r.output;
}

TEST(ComparedNames, ANameThatNoSceneHoldsFailsTheCheckAndIsNamed) {
    const ComparedName cases[] = {
        {NameKind::Tag, "golv", {}},
        {NameKind::Tag, "innerdoorLocked", {}},
        {NameKind::ObjectName, "StairColliderC", {}},
    };
    // Each name gets a folder and a run of its own, so that the exit code 1 comes from that one
    // gap.
    for (const ComparedName& c : cases) {
        Fixture f(testName());
        f.writeScene(c.value);
        const CheckRun r = runCheck(f.assets());
        EXPECT_EQ(r.exitCode, 1) << c.value << "\n" << r.output;
        const std::string line = "FAIL  " + std::string(scenecheck::kindName(c.kind)) + " \"" +
                                 std::string(c.value) + "\"";
        EXPECT_NE(r.output.find(line), std::string::npos) << r.output;
        EXPECT_NE(r.output.find("is compared in code and held by no scene"), std::string::npos)
            << r.output;
        // The quotes matter in this search: the plain name stands in the "expected missing" line
        // of a good run too, while a FAIL line puts it in quotes.
        EXPECT_EQ(r.output.find("\"bastudoorLocked\""), std::string::npos)
            << "an expected-missing name is no failure\n"
            << r.output;
    }
}

TEST(ComparedNames, AnExpectedMissingNameThatASceneHoldsFailsUntilItLeavesTheList) {
    struct Case {
        std::string_view held;
        const char* line;
    };
    const Case cases[] = {
        {"bastudoorLocked", "FAIL  tag \"bastudoorLocked\" (game/common/DoorTags.h) is held"},
        {"noiseobject", "FAIL  tag \"noiseobject\" (game/common/NoiseTarget.h) is held"},
    };
    for (const Case& c : cases) {
        Fixture f(testName());
        // Nothing is left out here. The scene holds the usual names and one expected-missing name
        // besides, which alone must turn the run into a failure.
        f.writeScene({}, c.held);
        const CheckRun r = runCheck(f.assets());
        EXPECT_EQ(r.exitCode, 1) << r.output;
        EXPECT_NE(r.output.find(c.line), std::string::npos) << r.output;
    }
}

// The scene check holds the mesh-merging objects to where a world-space merge comes out right:
// under parents at the origin, unturned and unscaled themselves.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

struct CheckRun {
    int exitCode = -1;
    std::string output;
};

// The scene name goes into the shell command without quotes, so it has to be one plain word such
// as Merge. As the second argument it picks the scene that the tool reports on.
CheckRun check(const fs::path& assets, const std::string& scene) {
    const std::string cmd =
        std::string(SCENECHECK_BINARY) + " '" + assets.string() + "' " + scene + " 2>&1";
    CheckRun r;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) {
        return r;
    }
    char buf[512];
    while (fgets(buf, sizeof buf, p)) {
        r.output += buf;
    }
    const int status = pclose(p);
    // A tool ended by a signal leaves -1, which the passing case below refuses because it asks for
    // exactly 0.
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

TEST(SceneCheckMerges, AMergeOnlyPassesUnderParentsAtTheOriginAndUnturnedAndUnscaledItself) {
    struct Case {
        const char* name;
        const char* group; // the transform of the merging object's parent
        const char* pile;  // and of the object itself
        const char* says;  // in the failure, or empty for a pass
    };
    // Each failing case breaks one condition and leaves the rest plain, so its message can be tied
    // to that condition. The first case shows that the merging object may itself be moved, here to
    // (4, 0, 2).
    const Case cases[] = {
        {"at the root of a plain group", "", "\"position\": [4, 0, 2]", ""},
        {"under a moved parent", "\"position\": [1, 0, 0]", "", "its parent \"Group\""},
        {"under a turned parent", "\"rotation\": [0, 90, 0]", "", "its parent \"Group\""},
        {"turned itself", "", "\"rotation\": [0, 30, 0]", "it is turned"},
        {"scaled itself", "", "\"scale\": [2, 1, 1]", "it is scaled"},
    };
    const fs::path root =
        fs::temp_directory_path() / ("scenecheck-merge-" + std::to_string(::getpid()));
    for (const Case& c : cases) {
        // Adds the case's name to a failure message, since the cases run the same expectations.
        SCOPED_TRACE(c.name);
        // The cases share one folder, so each starts by wiping what the last one wrote.
        fs::remove_all(root);
        fs::create_directories(root / "scenes");
        // Puts the separator after a transform only when there is one: "\"scale\": [2, 1, 1]"
        // gains a trailing ", ", while an empty string stays empty. A bare comma would make the
        // scene invalid JSON.
        const auto comma = [](const char* s) { return std::string(s) + (*s ? ", " : ""); };
        std::ofstream(root / "scenes" / "Merge.json")
            << "{\"objects\": [{\"name\": \"Group\", " << comma(c.group)
            << "\"children\": [{\"name\": \"Pile\", " << comma(c.pile)
            << "\"components\": [{\"type\": \"MeshRenderer\"}, {\"type\": \"CombineMesh\"}],"
               " \"children\": [{\"name\": \"Log\", \"components\": [{\"type\": "
               "\"MeshRenderer\"}]}]}]}]}";
        const CheckRun r = check(root, "Merge");
        if (*c.says) {
            // Any code but 0 meets this, even the -1 of a crash, so the two text checks that
            // follow are what prove the rule was the cause.
            EXPECT_NE(r.exitCode, 0) << r.output;
            EXPECT_NE(r.output.find("FAIL  Merge: \"Group/Pile\" merges its meshes in world space"),
                      std::string::npos)
                << r.output;
            EXPECT_NE(r.output.find(c.says), std::string::npos) << r.output;
        } else {
            EXPECT_EQ(r.exitCode, 0) << r.output;
            EXPECT_NE(r.output.find("ok    Merge"), std::string::npos) << r.output;
        }
    }
    // Reached after failed expectations as well, because EXPECT, unlike ASSERT, does not leave the
    // test.
    fs::remove_all(root);
}

} // namespace

// The launch timing: off unless asked for, then one line with every step, printed once when the
// first frame is presented.
#include "app/LaunchTiming.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include <unistd.h>

namespace {

// What `timing` printed at its first presented frame, asked for twice.
std::string printedTwice(vexa::LaunchTiming& timing) {
    // `firstFramePresented` writes to a stream, so a temporary file catches the text; it is
    // removed when closed.
    std::FILE* f = std::tmpfile();
    timing.firstFramePresented(f);
    timing.firstFramePresented(f);
    // Needed between writing and reading on one stream, and it puts the reading position back at
    // the start.
    std::rewind(f);
    std::string out;
    char buf[512];
    while (size_t n = std::fread(buf, 1, sizeof buf, f)) {
        // `buf` has no terminating zero, so the count that was read sets how much is appended.
        out.append(buf, n);
    }
    std::fclose(f);
    return out;
}

struct EnvironmentCase {
    // An optional holding "" is a variable set to nothing, which is a different case from no
    // variable at all; both leave the timing off.
    std::optional<std::string> value; // unset when empty
    bool enabled;
};

} // namespace

TEST(LaunchTiming, OnlyANonZeroValueSwitchesItOn) {
    const EnvironmentCase cases[] = {
        {std::nullopt, false}, {"", false}, {"0", false}, {"1", true}, {"yes", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value.value_or("(unset)"));
        if (c.value) {
            // The last argument makes `setenv` replace an existing value, so no row sees the value
            // of the row before or of the shell that started the tests.
            setenv("VEXA_LAUNCH_TIMING", c.value->c_str(), 1);
        } else {
            unsetenv("VEXA_LAUNCH_TIMING");
        }
        EXPECT_EQ(vexa::LaunchTiming::enabledByEnvironment(), c.enabled);
    }
    // The environment belongs to the whole process and is inherited by its children, so the
    // variable must not stay set for later tests.
    unsetenv("VEXA_LAUNCH_TIMING");
}

TEST(LaunchTiming, SwitchedOffItPrintsNothing) {
    vexa::LaunchTiming timing(false);
    timing.mark("window");
    EXPECT_EQ(printedTwice(timing), "");
}

TEST(LaunchTiming, OneLineWithTheStepsInOrderPrintedOnce) {
    vexa::LaunchTiming timing(true);
    timing.mark("window");
    timing.mark("scene");
    const std::string out = printedTwice(timing);
    // `rfind` from position 0 can match only at the very start, so this is a "starts with" check.
    ASSERT_EQ(out.rfind("launch: window ", 0), 0u) << out;
    // The first newline must be the last character. As the text holds the output of both calls,
    // this also shows that the second call printed nothing.
    ASSERT_EQ(out.find('\n'), out.size() - 1) << out; // one line
    // Each search text begins with the unit that closes the entry before it, so a match shows both
    // that the earlier entry ends in ms and that the next name follows directly.
    const size_t scene = out.find(" ms, scene ");
    const size_t present = out.find(" ms, present ");
    const size_t total = out.find(" ms, main to first frame ");
    const size_t clock = out.find(" ms, steady clock ");
    ASSERT_NE(scene, std::string::npos) << out;
    EXPECT_LT(scene, present) << out;
    EXPECT_LT(present, total) << out;
    EXPECT_LT(total, clock) << out;
    EXPECT_EQ(out.substr(out.size() - 4), " ns\n") << out;
}

// The game itself, in a window without a screen: the line comes out once with every start-up
// step when asked for, and never otherwise.
TEST(LaunchTiming, TheGamePrintsItsStepsOnlyWhenAsked) {
    // The process id in the name keeps test runs at the same time out of each other's folder, and
    // the game away from the user's stored settings.
    const std::filesystem::path userData = std::filesystem::temp_directory_path() /
                                           ("vexa-launch-timing-" + std::to_string(::getpid()));
    std::filesystem::create_directories(userData);
    auto run = [&](const char* timing) {
        // The variables apply to this one command. The order of the redirections matters: stderr
        // is first joined to the pipe, then stdout alone is discarded; the other way round, both
        // would be lost.
        const std::string cmd = std::string("SDL_VIDEODRIVER=offscreen VEXA_LAUNCH_TIMING=") +
                                timing + " " + VEXA_BINARY +
                                " --seconds 0.001 --dt 0.0001 --user-data " + userData.string() +
                                " 2>&1 >/dev/null";
        FILE* p = popen(cmd.c_str(), "r");
        std::string err;
        char buf[4096];
        while (size_t n = fread(buf, 1, sizeof buf, p)) {
            err.append(buf, n);
        }
        // `pclose` waits for the game and gives its exit status. The pipe is read to its end
        // first, so the game cannot block on a full pipe.
        EXPECT_EQ(pclose(p), 0) << err;
        return err;
    };
    const std::string on = run("1");
    const size_t line = on.find("launch: ");
    ASSERT_NE(line, std::string::npos) << on;
    EXPECT_EQ(on.find("launch: ", line + 1), std::string::npos) << on;
    // Cuts out just the timing line, since other messages on stderr could contain the same words.
    const std::string steps = on.substr(line, on.find('\n', line) - line);
    size_t at = 0;
    for (const char* step : {"arguments", "window", "audio", "rendering", "ui", "game types",
                             "settings", "scene", "first frame", "present"}) {
        // Each search begins where the last step was found, which checks the order as well. After
        // a miss `at` stays put, so one absent step does not make the later ones fail too.
        const size_t found = steps.find(std::string(" ") + step + " ", at);
        EXPECT_NE(found, std::string::npos) << step << " in " << steps;
        at = found == std::string::npos ? at : found;
    }
    // The variable is set here but to "0", which counts as off.
    EXPECT_EQ(run("0").find("launch: "), std::string::npos);
    std::filesystem::remove_all(userData);
}

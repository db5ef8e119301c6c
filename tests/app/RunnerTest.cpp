// The scenario runner in the process: it consumes a script in time order, frame by frame, and
// releases held buttons on time, without copying the script.
#include <gtest/gtest.h>
#include <malloc.h>

#include <cstdio>
#include <string>
#include <vector>

#include "app/Runtime.h"
#include "app/Scenario.h"
#include "engine/input/Input.h"
#include "engine/settings/Settings.h"

namespace {

struct ProbeRun {
    std::unique_ptr<engine::World> world;
    std::FILE* out = std::fopen("/dev/null", "w");

    ProbeRun() {
        vexa::RuntimeOptions options;
        options.assets = VEXA_APP_TEST_DATA;
        world = vexa::makeWorld(options);
        world->log().setStderrEnabled(false);
        std::vector<std::string> errors;
        EXPECT_TRUE(world->loadSceneNow("Probe", &errors));
    }
    ~ProbeRun() { std::fclose(out); }

    vexa::Script parse(const std::string& text) {
        std::string error;
        auto s = vexa::parseScript(text, "s", error);
        EXPECT_TRUE(s.has_value()) << error;
        return s ? *s : vexa::Script{};
    }
};

TEST(Runner, EventsRunInTimeOrderAndHeldButtonsComeUpOnTime) {
    ProbeRun run;
    vexa::ScenarioOptions o;
    o.dt = 0.1;
    o.seconds = 0.6;
    // Two writes in one frame: the later line wins. The hold's release is due at 0.3, after the
    // script's own "down" of that time; a hold of 0 s comes up in the next frame.
    o.script = run.parse("0 setting K 1\n0 setting K 2\n0.2 setting K 3\n"
                         "0.1 hold A 0.2\n0.3 down B\n0.4 hold C 0\n")
                   .events;
    std::vector<std::string> seen;
    o.afterFrame = [&](double clock) {
        std::string frame = std::to_string(static_cast<int>(clock * 10 + 0.5)) + ":" +
                            std::to_string(run.world->service<engine::Settings>().getInt("K"));
        for (const auto& b : run.world->service<engine::Input>().buttonCommands()) {
            frame += std::string(" ") +
                     (b.kind == engine::ButtonCommand::Kind::Down ? "down " : "up ") + b.path;
        }
        seen.push_back(frame);
    };
    ASSERT_EQ(vexa::runScenario(*run.world, o, run.out), 0);
    const std::vector<std::string> want = {"1:2",        "2:2 down A", "3:3", "4:3 down B up A",
                                           "5:3 down C", "6:3 up C"};
    EXPECT_EQ(seen, want);
}

// The runner reads the script where it lies: a run of a large script holds no second copy of it
// while it runs (in-use heap bytes, as the C library counts them; not counted under sanitizers).
TEST(Runner, ARunKeepsNoCopyOfItsScript) {
    ProbeRun run;
    vexa::ScenarioOptions o;
    o.dt = 0.1;
    o.seconds = 0.3;
    std::string text;
    const std::string key(200, 'k');
    for (int i = 0; i < 10000; ++i) {
        text += "100 setting " + key + " 1\n"; // all after the run: nothing is consumed
    }
    o.script = run.parse(text).events;
    ASSERT_EQ(o.script.size(), 10000u);
    const size_t scriptBytes = o.script.size() * (sizeof(vexa::ScriptEvent) + key.size());
    const size_t before = mallinfo2().uordblks;
    size_t during = before;
    o.afterFrame = [&](double) { during = std::max(during, mallinfo2().uordblks); };
    ASSERT_EQ(vexa::runScenario(*run.world, o, run.out), 0);
    EXPECT_LT(during - std::min(during, before), scriptBytes / 4);
}

} // namespace

/*
 * Checks the order and timing of component callbacks and of object lookups in a World. Most
 * callback tests add a Recorder, which writes each hook to a Journal; take() returns and empties
 * the lines, so each check sees what happened since the last one. Other tests cover delayed
 * destruction, physics step counting, scene loads and errors thrown in callbacks. World::frame()
 * drives them all, and destruction and scene loads wait for its end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"

using namespace engine;

namespace {

// Kept outside the component so the lines can still be read after the component is destroyed.
struct Journal {
    std::vector<std::string> lines;
};

// Records every hook it gets, with its object's name.
class Recorder : public Component {
public:
    Journal* journal = nullptr;
    void note(const char* what) {
        // On an active object awake() runs inside addComponent(), before a test can set the
        // journal, so the pointer may still be null.
        if (journal) {
            journal->lines.push_back(gameObject().name() + ":" + what);
        }
    }
    void awake() override { note("awake"); }
    void onEnable() override { note("enable"); }
    void start() override { note("start"); }
    void fixedUpdate() override { note("fixed"); }
    void update() override { note("update"); }
    void lateUpdate() override { note("late"); }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }
};

class Quiet : public Component {};

std::vector<std::string> take(Journal& j) {
    auto out = std::move(j.lines);
    // A moved-from vector has no guaranteed content, so it is emptied explicitly for the next
    // round.
    j.lines.clear();
    return out;
}

} // namespace

TEST(Lifecycle, OrderWithinTheFirstFrames) {
    Journal j; // outlives the world, whose teardown still reports
    World w;
    auto& o = w.createObject("A");
    auto& r = o.addComponent<Recorder>();
    r.journal = &j;
    // awake ran before journal was set; the rest follow in the written frame order.
    r.onEnable(); // direct call only to show the journal works
    take(j);
    w.frame(0.02);
    // A first frame of 0.02 s already holds one physics step, and start comes before it.
    EXPECT_EQ(take(j), (std::vector<std::string>{"A:start", "A:fixed", "A:update", "A:late"}));
    w.frame(0.01); // no physics step is due yet
    EXPECT_EQ(take(j), (std::vector<std::string>{"A:update", "A:late"}));
    // The two frames of 0.01 s add up to 0.02 s, so the next physics step is due.
    w.frame(0.01);
    EXPECT_EQ(take(j), (std::vector<std::string>{"A:fixed", "A:update", "A:late"}));
}

TEST(Lifecycle, DeactivationStopsUpdatesAndReactivationRunsEnableNotStart) {
    Journal j; // outlives the world, whose teardown still reports
    World w;
    auto& parent = w.createObject("P");
    auto& child = w.createObject("C", &parent);
    child.addComponent<Recorder>().journal = &j;
    w.frame(0.02);
    take(j);
    parent.setActive(false);
    // The hook runs inside setActive(), without waiting for a frame.
    EXPECT_EQ(take(j), (std::vector<std::string>{"C:disable"}));
    EXPECT_FALSE(child.activeInHierarchy());
    // The child's own flag is untouched; it is inactive through its parent.
    EXPECT_TRUE(child.activeSelf());
    w.frame(0.02);
    EXPECT_TRUE(take(j).empty());
    parent.setActive(true);
    EXPECT_EQ(take(j), (std::vector<std::string>{"C:enable"}));
    w.frame(0.02);
    // No start here, since that ran in the first frame and is not repeated.
    EXPECT_EQ(take(j), (std::vector<std::string>{"C:fixed", "C:update", "C:late"}));
}

TEST(Lifecycle, AwakeWaitsForFirstActivationAndDisabledComponentsDoNotStart) {
    Journal j; // outlives the world, whose teardown still reports
    World w;
    auto& o = w.createObject("A");
    o.setActive(false);
    auto& r = o.addComponent<Recorder>();
    r.journal = &j;
    EXPECT_TRUE(take(j).empty());
    // Disabled before the object is first activated, so that activation brings awake but neither
    // enable nor start.
    r.setEnabled(false);
    o.setActive(true);
    EXPECT_EQ(take(j), (std::vector<std::string>{"A:awake"}));
    w.frame(0.02);
    EXPECT_TRUE(take(j).empty());
    r.setEnabled(true);
    EXPECT_EQ(take(j), (std::vector<std::string>{"A:enable"}));
    w.frame(0.02);
    // The start that was held back runs in the first frame after the component is enabled.
    EXPECT_EQ(take(j), (std::vector<std::string>{"A:start", "A:fixed", "A:update", "A:late"}));
}

TEST(Lifecycle, DestroyTakesEffectAtTheEndOfTheFrameAndLeavesLookupsAtOnce) {
    Journal j; // outlives the world, whose teardown still reports
    World w;
    auto& o = w.createObject("Gone");
    o.addComponent<Recorder>().journal = &j;
    w.frame(0.02);
    take(j);
    const auto h = o.handle();
    w.destroy(o);
    EXPECT_EQ(w.find("Gone"), nullptr);
    EXPECT_TRUE(h.get() != nullptr); // still there until the frame ends
    w.frame(0.02);
    // No update is recorded although the object was still there when the frame began, so a
    // destroyed object gets just its two closing hooks.
    EXPECT_EQ(take(j), (std::vector<std::string>{"Gone:disable", "Gone:destroy"}));
    EXPECT_EQ(h.get(), nullptr);
}

TEST(Lifecycle, DelayedDestroyCountsGameTime) {
    World w;
    auto& o = w.createObject("Later");
    const auto h = o.handle();
    w.destroy(o, 0.5);
    // 24 frames of 0.02 s make 0.48 s, short of the 0.5 s delay. The 25th frame below reaches it.
    for (int i = 0; i < 24; ++i) {
        w.frame(0.02);
    }
    EXPECT_TRUE(h);
    w.frame(0.02);
    EXPECT_FALSE(h);
}

TEST(Lifecycle, LookupsSkipInactiveObjectsAndKeepCreationOrder) {
    World w;
    auto& a = w.createObject("Thing");
    a.setTag("golv");
    auto& b = w.createObject("Thing");
    b.setTag("golv");
    auto& hidden = w.createObject("Hidden");
    hidden.setActive(false);
    auto& child = w.createObject("Kid", &a);
    (void)child;
    EXPECT_EQ(w.find("Thing"), &a);
    EXPECT_EQ(w.find("Hidden"), nullptr);
    // A lookup by path finds inactive objects too, unlike find().
    EXPECT_EQ(w.findByPath("Hidden"), &hidden);
    EXPECT_EQ(w.find("Thing/Kid"), &child);
    EXPECT_EQ(w.findAllWithTag("golv"), (std::vector<GameObject*>{&a, &b}));
    a.setActive(false);
    // With the first object inactive, the next one in creation order takes its place.
    EXPECT_EQ(w.find("Thing"), &b);
    EXPECT_EQ(w.findWithTag("golv"), &b);
}

TEST(Lifecycle, ComponentByTypeNameAndInChildren) {
    World w;
    // The lookup by string below goes by this registered name.
    w.types().add<Quiet>("Quiet");
    auto& p = w.createObject("P");
    auto& c = w.createObject("C", &p);
    auto& q = c.addComponent<Quiet>();
    EXPECT_EQ(c.getComponent("Quiet"), &q);
    EXPECT_EQ(p.getComponentInChildren<Quiet>(), &q);
    c.setActive(false);
    EXPECT_EQ(p.getComponentInChildren<Quiet>(), nullptr);
    // Passing true includes inactive children in the search.
    EXPECT_EQ(p.getComponentInChildren<Quiet>(true), &q);
}

TEST(Lifecycle, TimeScaleZeroStopsPhysicsButNotUpdates) {
    Journal j; // outlives the world, whose teardown still reports
    World w;
    w.createObject("A").addComponent<Recorder>().journal = &j;
    w.frame(0.02);
    take(j);
    // Set after a first frame, so start has already run and does not appear in the check below.
    w.time().timeScale = 0;
    w.frame(0.02);
    EXPECT_EQ(take(j), (std::vector<std::string>{"A:update", "A:late"}));
    EXPECT_EQ(w.time().frameDelta, 0.0);
}

TEST(Lifecycle, PhysicsStepsAreCountedWithoutDrift) {
    World w;
    // 1/60 s is no exact multiple of the 0.02 s step and has no exact binary form, so small errors
    // in the running sum could gain or lose a step over 6000 frames.
    for (int i = 0; i < 6000; ++i) {
        w.frame(1.0 / 60.0);
    }
    // 100 s of frames give exactly 5000 steps.
    EXPECT_EQ(w.time().fixedStepCount, 5000);
}

TEST(Lifecycle, KeptObjectsSurviveSceneLoadsAndLoadHappensAtFrameEnd) {
    World w({VEXA_TEST_DATA, 1});
    ASSERT_TRUE(w.loadSceneNow("tiny"));
    auto& kept = w.createObject("Keeper");
    w.keepAcrossLoads(kept);
    // The load is put off until the frame ends, so the old scene's name is still there on the next
    // line.
    w.loadScene("tiny2");
    EXPECT_EQ(w.sceneName(), "tiny");
    w.frame(0.02);
    EXPECT_EQ(w.sceneName(), "tiny2");
    EXPECT_NE(w.find("Keeper"), nullptr);
    EXPECT_EQ(w.find("Floor"), nullptr);
    EXPECT_NE(w.find("Other"), nullptr);
}

// Each distinct error is logged once, however many frames it recurs in.
TEST(Lifecycle, ErrorsInCallbacksAreContainedAndLoggedOnce) {
    struct Faulty : Component {
        Handle<GameObject> missing;
        int after = 0;
        void update() override {
            // The handle is never set at first, so this throws and the counter below stays at 0.
            // The world catches the error and goes on with the frame.
            missing->setName("x");
            ++after;
        }
    };
    World w;
    LogCapture log(w.log());
    w.log().setStderrEnabled(false);
    auto& f = w.createObject("Broken").addComponent<Faulty>();
    for (int i = 0; i < 50; ++i) {
        w.frame(0.02);
    }
    EXPECT_EQ(f.after, 0);
    EXPECT_EQ(log.count("Faulty.update on \"Broken\": missing GameObject (never set)"), 1u);
    // Another object with the same fault, and the first one failing otherwise: logged too.
    w.createObject("Also broken").addComponent<Faulty>();
    GameObject& gone = w.createObject("Gone");
    // The handle now points at an object that is then destroyed. That is a different reason from
    // "never set", so the same component logs a second line.
    f.missing = gone.handle();
    w.destroy(gone);
    for (int i = 0; i < 50; ++i) {
        w.frame(0.02);
    }
    EXPECT_EQ(log.count("Faulty.update on \"Also broken\": missing GameObject (never set)"), 1u);
    // Without the reason at its end, the text matches both messages of the first object.
    EXPECT_EQ(log.count("Faulty.update on \"Broken\": missing GameObject"), 2u);
    // Two lines for "Broken" and one for "Also broken", after 100 frames.
    EXPECT_EQ(log.lines().size(), 3u);
}

TEST(Lifecycle, RenamedAndRetaggedObjectsAreFoundByTheirNewNamesInCreationOrder) {
    World w;
    auto& first = w.createObject("TempNavObjects(Clone)");
    auto& second = w.createObject("TempNavObjects(Clone)");
    EXPECT_EQ(w.find("TempNavObjects(Clone)"), &first);
    first.setName("TempNavObjects(Clone)Old");
    EXPECT_EQ(w.find("TempNavObjects(Clone)"), &second);
    EXPECT_EQ(w.find("TempNavObjects(Clone)Old"), &first);
    second.setName("TempNavObjects(Clone)Old");
    EXPECT_EQ(w.find("TempNavObjects(Clone)Old"), &first); // created first, found first
    // The object leaves lookups at once, so its namesake is found before the frame removes it.
    w.destroy(first);
    EXPECT_EQ(w.find("TempNavObjects(Clone)Old"), &second);
    w.frame(0.02);
    EXPECT_EQ(w.find("TempNavObjects(Clone)Old"), &second);
    second.setTag("BearTrapActivated");
    EXPECT_EQ(w.findAllWithTag("BearTrapActivated"), (std::vector<GameObject*>{&second}));
    second.setTag("Untagged");
    EXPECT_TRUE(w.findAllWithTag("BearTrapActivated").empty());
}

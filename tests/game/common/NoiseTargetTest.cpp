/*
 * Checks what a noise does to the noise targets already in the world, by counting root objects
 * under the current and the old target name. The fixture keeps one world with an inactive template
 * and a component that makes noises, and time moves only when a test runs frames of 0.02 s. A
 * noise goes either through the component's sequence, which waits half a second and then removes
 * the renamed target, or through the plain call, which has no such wait. Tests that loop over
 * several cases share that world, so each pass has to run until its targets have expired.
 */
#include <gtest/gtest.h>

#include "game/Register.h"
#include "game/common/NoiseTarget.h"
#include "game/common/destroyTempNav.h"

using namespace engine;
using namespace game;

namespace {

// A noise maker that uses the timed variant, as a falling object does.
class TimedNoise : public Component {
public:
    Handle<GameObject> spawnObject;
    OldOnlyRule rule = OldOnlyRule::Replace;
    bool placedNew = false;
    // The callback writes to this component, so the component has to outlive the sequence.
    // placedNew keeps its last value until a later noise reports again.
    Sequence noise() {
        co_await placeNoiseTargetTimed(world(), spawnObject, transform().position(),
                                       transform().rotation(), rule,
                                       [this](const NoisePlacement& p) { placedNew = p.created; });
    }
};

struct Counts {
    size_t current;
    size_t old;
};

// Destroyed roots are skipped because the table test counts right after a noise with no frame
// between, when a target removed by that noise must no longer count. Adding a comparison adds 0 or
// 1.
Counts count(World& w) {
    Counts c{0, 0};
    for (GameObject* r : w.roots()) {
        if (r->isDestroyed()) {
            continue;
        }
        c.current += r->name() == kNoiseTarget;
        c.old += r->name() == kOldNoiseTarget;
    }
    return c;
}

struct NoiseWorld : ::testing::Test {
    World w;
    GameObject* templ = nullptr;
    TimedNoise* maker = nullptr;
    void SetUp() override {
        registerCommonTypes(w);
        w.log().setStderrEnabled(false);
        // The template as the scene gives it: inactive in the scene, carrying destroyTempNav.
        templ = &w.createObject("TempNavObjects");
        templ->addComponent<destroyTempNav>();
        w.makeTemplate(*templ);
        auto& m = w.createObject("Lamp");
        m.transform().setPosition({3, 1, 4});
        maker = &m.addComponent<TimedNoise>();
        maker->spawnObject = templ->handle();
        w.frame(0.02);
    }
    // Adding 0.5 rounds to the nearest frame, so a quotient just under a whole number does not
    // lose one: 0.5 s gives 25 frames and 4.52 s gives 226.
    void run(double seconds) {
        const int frames = static_cast<int>(seconds / 0.02 + 0.5);
        for (int i = 0; i < frames; ++i) {
            w.frame(0.02);
        }
    }
};

} // namespace

TEST_F(NoiseWorld, NoTargetCreatesOneThatExpiresAfterFiveSeconds) {
    maker->startSequence(maker->noise());
    // Read before any frame has run: the sequence places its target as soon as it is started,
    // ahead of its first wait.
    EXPECT_TRUE(maker->placedNew);
    GameObject* t = w.find(kNoiseTarget);
    ASSERT_NE(t, nullptr);
    EXPECT_NEAR(glm::length(t->transform().position() - Vec3(3, 1, 4)), 0, 1e-5);
    run(0.5);
    EXPECT_EQ(count(w).current, 1u);
    // 25 frames and 226 more make 251, or 5.02 s, just past the target's five seconds.
    run(4.52);
    EXPECT_EQ(count(w).current, 0u);
}

TEST_F(NoiseWorld, CurrentTargetIsRenamedAndRemovedHalfASecondLater) {
    // An instance of the template counts as a current target without being renamed, which is why
    // this one can stand for an earlier noise.
    auto& first = w.instantiate(*templ, {0, 0, 0}, Quat(1, 0, 0, 0));
    w.frame(0.02);
    maker->startSequence(maker->noise());
    Counts c = count(w);
    EXPECT_EQ(c.current, 1u);
    EXPECT_EQ(c.old, 1u);
    EXPECT_EQ(first.name(), kOldNoiseTarget);
    run(0.5);
    c = count(w);
    EXPECT_EQ(c.current, 1u);
    EXPECT_EQ(c.old, 0u);
    run(5);
    EXPECT_EQ(count(w).current, 0u);
}

TEST_F(NoiseWorld, OnlyAnOldTargetFollowsTheWritersRule) {
    for (OldOnlyRule rule : {OldOnlyRule::Replace, OldOnlyRule::Clear}) {
        auto& old = w.instantiate(*templ, {0, 0, 0}, Quat(1, 0, 0, 0));
        old.setName(kOldNoiseTarget);
        w.frame(0.02);
        maker->rule = rule;
        maker->startSequence(maker->noise());
        w.frame(0.02);
        const Counts c = count(w);
        EXPECT_EQ(c.old, 0u);
        EXPECT_EQ(c.current, rule == OldOnlyRule::Replace ? 1u : 0u);
        // In the Clear pass placedNew is still true from the Replace pass, so it turns false only
        // if the callback also runs when nothing is created.
        EXPECT_EQ(maker->placedNew, rule == OldOnlyRule::Replace);
        // Lets the target of the Replace pass expire, so that the Clear pass starts with just the
        // old one it makes.
        run(5.1);
    }
}

TEST_F(NoiseWorld, PlainVariantLeavesTheOldTargetToExpire) {
    w.instantiate(*templ, {0, 0, 0}, Quat(1, 0, 0, 0));
    w.frame(0.02);
    run(2); // the first target has 3 s left
    placeNoiseTarget(w, *templ, {1, 0, 0}, Quat(1, 0, 0, 0), OldOnlyRule::Clear);
    run(1);
    EXPECT_EQ(count(w).old, 1u);
    // The first target is now about 5.12 s old and gone, while the second, placed about 2 s after
    // it, is 3.1 s old and still there.
    run(2.1);
    const Counts c = count(w);
    EXPECT_EQ(c.old, 0u);
    EXPECT_EQ(c.current, 1u);
}

// Every writer form against every start: the names and counts right after the noise, after the
// timed variant's wait, and once the targets' own 5 seconds are out.
TEST_F(NoiseWorld, EachWriterFormAgainstEachStart) {
    enum class Start { None, Current, OldOnly };
    enum class Form { TimedReplace, TimedClear, PlainClear };
    struct Case {
        Start start;
        Form form;
        Counts at0, atHalf, atFive;
    };
    // The columns are start, form, then {current, old} at the three times. Only the plain form
    // over a current target still shows an old one at half a second, since nothing but its own
    // expiry removes it. Every row ends at {0, 0}, which leaves the shared world empty for the
    // next one.
    const Case cases[] = {
        {Start::None, Form::TimedReplace, {1, 0}, {1, 0}, {0, 0}},
        {Start::None, Form::TimedClear, {1, 0}, {1, 0}, {0, 0}},
        {Start::None, Form::PlainClear, {1, 0}, {1, 0}, {0, 0}},
        {Start::Current, Form::TimedReplace, {1, 1}, {1, 0}, {0, 0}},
        {Start::Current, Form::TimedClear, {1, 1}, {1, 0}, {0, 0}},
        {Start::Current, Form::PlainClear, {1, 1}, {1, 1}, {0, 0}},
        {Start::OldOnly, Form::TimedReplace, {1, 0}, {1, 0}, {0, 0}},
        {Start::OldOnly, Form::TimedClear, {0, 0}, {0, 0}, {0, 0}},
        {Start::OldOnly, Form::PlainClear, {0, 0}, {0, 0}, {0, 0}},
    };
    auto expectCounts = [this](Counts want, const char* when) {
        SCOPED_TRACE(when);
        const Counts got = count(w);
        EXPECT_EQ(got.current, want.current);
        EXPECT_EQ(got.old, want.old);
    };
    int i = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(i++);
        if (c.start != Start::None) {
            auto& first = w.instantiate(*templ, {0, 0, 0}, Quat(1, 0, 0, 0));
            if (c.start == Start::OldOnly) {
                first.setName(kOldNoiseTarget);
            }
            w.frame(0.02);
        }
        if (c.form == Form::PlainClear) {
            placeNoiseTarget(w, *templ, {1, 0, 0}, Quat(1, 0, 0, 0), OldOnlyRule::Clear);
        } else {
            maker->rule = c.form == Form::TimedReplace ? OldOnlyRule::Replace : OldOnlyRule::Clear;
            maker->startSequence(maker->noise());
        }
        expectCounts(c.at0, "at 0 s");
        // 27 frames pass the half-second wait with a small margin, and the 228 below bring the
        // total to 255 frames, or 5.1 s.
        run(0.54);
        expectCounts(c.atHalf, "at 0.5 s");
        run(4.56);
        expectCounts(c.atFive, "at 5 s");
    }
}

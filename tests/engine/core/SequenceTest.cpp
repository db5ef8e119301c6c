/*
 * Steps a World through frames of fixed length and compares what a Host component has logged or
 * counted by then. The coroutines of Host add a line to its log at each step they reach, so one
 * comparison shows which steps ran and in which order. Fixture registers and creates the host and
 * runs a first frame; a test then starts its work and calls run to let time pass. Starting comes
 * before stepping, as the frames that pass move the waits on.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"

using namespace engine;

namespace {

class Host : public Component {
public:
    std::vector<std::string> log;
    int calls = 0;
    void ping() { ++calls; }

    // The tag comes by value, so the coroutine keeps its own copy and can still read it after the
    // wait, when the caller's temporary is gone.
    Sequence twoSteps(std::string tag, double seconds) {
        log.push_back(tag + ":first");
        co_await waitSeconds(seconds);
        log.push_back(tag + ":second");
    }
    Sequence frames() {
        log.push_back("f0");
        co_await nextFrame();
        log.push_back("f1");
        co_await nextFrame();
        log.push_back("f2");
    }
    Sequence child() {
        log.push_back("child:start");
        co_await waitSeconds(0.1);
        log.push_back("child:end");
    }
    // Awaiting child() runs its first step at once; the parent goes on after the child's last
    // line.
    Sequence parent() {
        log.push_back("parent:start");
        co_await child();
        log.push_back("parent:end");
    }
    // The handle is empty, so using it raises the error. The wait before it moves that error into
    // a later frame, out of the startSequence call.
    Sequence throws() {
        Handle<GameObject> none;
        co_await nextFrame();
        none->setName("never");
        log.push_back("unreachable");
    }
};

struct Fixture : ::testing::Test {
    World w;
    Host* host = nullptr;
    void SetUp() override {
        w.log().setStderrEnabled(false);
        // The entry for "ping" gives invoke and invokeRepeating a method to find by its string.
        w.types().add<Host>("Host").method("ping", &Host::ping);
        host = &w.createObject("H").addComponent<Host>();
        w.frame(1.0 / 60);
    }
    // With the default step, 60 frames make one second.
    void run(int frames, double dt = 1.0 / 60) {
        for (int i = 0; i < frames; ++i) {
            w.frame(dt);
        }
    }
};

} // namespace

using Sequences = Fixture;

TEST_F(Sequences, FirstStepRunsInsideStart) {
    host->startSequence(host->twoSteps("a", 1));
    EXPECT_EQ(host->log, (std::vector<std::string>{"a:first"}));
}

TEST_F(Sequences, ReturnedSequenceDoesNotRunUntilStarted) {
    // Calling the coroutine only creates it; without startSequence not even the first line is
    // logged.
    Sequence s = host->twoSteps("a", 1);
    EXPECT_TRUE(host->log.empty());
}

TEST_F(Sequences, TwoSecondWaitOverSixtiethFramesResumesInTheFrameReachingTwoSeconds) {
    host->startSequence(host->twoSteps("a", 2));
    // 119 frames are 1.983 s, just short of the wait; the 120th brings it to 2 s and must already
    // resume it.
    run(119);
    EXPECT_EQ(host->log.size(), 1u);
    run(1);
    EXPECT_EQ(host->log.size(), 2u);
}

TEST_F(Sequences, WaitsStandStillAtTimeScaleZero) {
    host->startSequence(host->twoSteps("a", 0.5));
    w.time().timeScale = 0;
    // 200 frames at scale 0 add nothing to the wait, so the whole 0.5 s, or 30 frames, is still to
    // come afterwards.
    run(200);
    EXPECT_EQ(host->log.size(), 1u);
    w.time().timeScale = 1;
    run(30);
    EXPECT_EQ(host->log.size(), 2u);
}

TEST_F(Sequences, ResumeInStartOrder) {
    host->startSequence(host->twoSteps("a", 0.1));
    host->startSequence(host->twoSteps("b", 0.1));
    host->startSequence(host->twoSteps("c", 0.1));
    // A wait of 0.1 s is over after 6 frames. The three fall due together, so only the order of
    // starting can decide the order of the log.
    run(10);
    EXPECT_EQ(host->log, (std::vector<std::string>{"a:first", "b:first", "c:first", "a:second",
                                                   "b:second", "c:second"}));
}

TEST_F(Sequences, FrameWaitsResumeOncePerFrame) {
    host->startSequence(host->frames());
    run(1);
    EXPECT_EQ(host->log, (std::vector<std::string>{"f0", "f1"}));
    run(1);
    EXPECT_EQ(host->log.back(), "f2");
}

TEST_F(Sequences, WaitingForAnotherSequence) {
    host->startSequence(host->parent());
    EXPECT_EQ(host->log, (std::vector<std::string>{"parent:start", "child:start"}));
    // The child needs 6 frames; the other 6 leave the parent room to finish.
    run(12);
    EXPECT_EQ(host->log,
              (std::vector<std::string>{"parent:start", "child:start", "child:end", "parent:end"}));
}

TEST_F(Sequences, DeactivationAndDestroyEndThemDisablingDoesNot) {
    // The expected value is the log's length at the end: 2 if the second step still came, 1 if the
    // sequence ended during its wait.
    struct Case {
        const char* name;
        void (*act)(World&, Host&);
        size_t expected;
    };
    const Case cases[] = {
        {"disable component", [](World&, Host& h) { h.setEnabled(false); }, 2},
        {"deactivate object", [](World&, Host& h) { h.gameObject().setActive(false); }, 1},
        {"deactivate parent",
         [](World& w, Host& h) {
             auto& p = w.createObject("Parent");
             // The host moves under the new object first, so it is switched off through its parent
             // and not by a call on itself.
             h.transform().setParent(&p.transform());
             p.setActive(false);
         },
         1},
        {"destroy object", [](World& w, Host& h) { w.destroy(h.gameObject()); }, 1},
        {"stop all", [](World&, Host& h) { h.stopAllSequences(); }, 1},
    };
    for (const auto& c : cases) {
        World world;
        world.log().setStderrEnabled(false);
        auto& h = world.createObject("H").addComponent<Host>();
        world.frame(0.02);
        h.startSequence(h.twoSteps("x", 0.1));
        c.act(world, h);
        // 20 frames of 0.02 s are 0.4 s, well past the 0.1 s wait, so a sequence that survived has
        // had time to finish.
        for (int i = 0; i < 20; ++i) {
            world.frame(0.02);
        }
        EXPECT_EQ(world.scheduler().runningCount(), 0u) << c.name;
        // After the destroy case h may not be read, so the log is looked at only if a path still
        // leads to the object. Its path is Parent/H once it has been moved.
        if (c.expected == 2) {
            EXPECT_EQ(h.log.size(), 2u) << c.name;
        } else if (world.findByPath("H") || world.findByPath("Parent/H")) {
            // a destroyed host took its log with it
            EXPECT_EQ(h.log.size(), 1u) << c.name;
        }
    }
}

TEST_F(Sequences, ReactivatedHostDoesNotResumeOldSequences) {
    host->startSequence(host->twoSteps("a", 0.05));
    // No frame passes between the two calls, so the sequence has to end with the deactivation and
    // not when a frame finds the host inactive.
    host->gameObject().setActive(false);
    host->gameObject().setActive(true);
    run(10);
    EXPECT_EQ(host->log.size(), 1u);
}

TEST_F(Sequences, StopOne) {
    auto ref = host->startSequence(host->twoSteps("a", 0.1));
    host->startSequence(host->twoSteps("b", 0.1));
    host->stopSequence(ref);
    run(10);
    EXPECT_EQ(host->log, (std::vector<std::string>{"a:first", "b:first", "b:second"}));
}

TEST_F(Sequences, ErrorEndsOnlyThatSequence) {
    LogCapture log(w.log());
    host->startSequence(host->throws());
    host->startSequence(host->twoSteps("b", 0.05));
    run(10);
    EXPECT_EQ(host->log, (std::vector<std::string>{"b:first", "b:second"}));
    EXPECT_EQ(log.count("missing GameObject"), 1u);
}

TEST_F(Sequences, CallsByName) {
    host->invoke("ping", 0.5);
    run(29);
    EXPECT_EQ(host->calls, 0);
    EXPECT_TRUE(host->isInvoking("ping"));
    run(1);
    EXPECT_EQ(host->calls, 1);
    EXPECT_FALSE(host->isInvoking("ping"));

    host->invokeRepeating("ping", 0, 1.0);
    // The calls fall due at 0, 1, 2 and 3 s, and 181 frames cover 3.017 s: four calls on top of
    // the earlier one.
    run(181); // ~3 s
    EXPECT_EQ(host->calls, 1 + 4);
    host->cancelInvoke("ping");
    run(120);
    EXPECT_EQ(host->calls, 5);
}

TEST_F(Sequences, UnknownMethodByNameIsReportedOnce) {
    LogCapture log(w.log());
    host->invokeRepeating("nope", 0.1, 0.1);
    // One second has room for about ten tries at 0.1 s, yet a single report is expected because
    // the repetition is dropped.
    run(60);
    EXPECT_EQ(log.count("Host.nope"), 1u);
    EXPECT_FALSE(host->isInvoking("nope"));
}

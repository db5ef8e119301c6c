// Trigger volume rules: who meets whom, when enter / stay / exit come, and what a collider that
// leaves the simulation while inside does.
#include <functional>

#include "PhysicsFixture.h"

namespace physics_test {
namespace {

// One row of the table: run drives the world, and expected is the whole journal it must leave, in
// order.
struct TriggerCase {
    const char* name;
    // Takes the base fixture because TriggerRules is declared further down and itself needs this
    // type as its parameter; rules() gets back to the derived class.
    std::function<void(PhysicsFixture&)> run;
    std::vector<std::string> expected;
};

class TriggerRules : public PhysicsFixture, public ::testing::WithParamInterface<TriggerCase> {
public:
    // A 2 m volume at the origin and a small kinematic box 3 m to its left, both reporting.
    GameObject& volumeAndMover() {
        // The volume spans x -1 to 1 and the mover -3.25 to -2.75, so they stay apart until a case
        // moves the mover. With a probe on both, one meeting writes two journal lines.
        probe(box("volume", {0, 0, 0}, {2, 2, 2}, true));
        GameObject& mover = box("mover", {-3, 0, 0}, {0.5f, 0.5f, 0.5f}, false, Body::Kinematic);
        probe(mover);
        return mover;
    }
};

// The order of the two lines matters, as journals are compared exactly. In this table the object
// created first reports first, which is why the sleeping body case spells out its own list, with
// the mover ahead.
const std::vector<std::string> kEnter = {"volume enter mover", "mover enter volume"};
const std::vector<std::string> kExit = {"volume exit mover", "mover exit volume"};

std::vector<std::string> twice(const std::vector<std::string>& a) {
    auto out = a;
    out.insert(out.end(), a.begin(), a.end());
    return out;
}

// The first list is taken by value, so appending to it leaves the shared constants untouched.
std::vector<std::string> then(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Valid only because Journal, which runs the cases, passes a fixture that really is a
// TriggerRules. A plain PhysicsFixture test must not call this.
TriggerRules& rules(PhysicsFixture& f) {
    return static_cast<TriggerRules&>(f);
}

// Built during static initialisation, which goes from top to bottom within a file, so kEnter and
// kExit have to stay above this table.
const TriggerCase kCases[] = {
    {"KinematicBodyPassingThroughEntersAndExits",
     [](PhysicsFixture& f) {
         GameObject& mover = rules(f).volumeAndMover();
         f.world.frame(0.02);
         mover.transform().setPosition({0, 0, 0});
         f.world.frame(0.02);
         // A second step inside the volume adds no line, as stays are journalled only when probe()
         // is asked for them.
         f.world.frame(0.02);
         mover.transform().setPosition({3, 0, 0});
         f.world.frame(0.02);
         f.world.frame(0.02);
     },
     then(kEnter, kExit)},
    // Pairs that stay still keep what was found for them; moving either side by code, the
    // volume too through its parent, is seen in the next step. The mover is turned 45 degrees, so
    // its bounds still overlap the volume's corner where the box itself has left it.
    {"StillPairsStayUntilEitherSideIsMovedAway",
     [](PhysicsFixture& f) {
         GameObject& cart = f.world.createObject("cart");
         f.probe(f.box("volume", {0, 0, 0}, {2, 2, 2}, true, Body::None, &cart));
         GameObject& mover = f.box("mover", {0, 0, 0}, {0.5f, 0.5f, 0.5f}, false, Body::Kinematic);
         mover.transform().setEulerAngles({0, 0, 45});
         f.probe(mover);
         f.frames(10);
         // The turned box reaches 0.25 * 1.414 = 0.354 along X and Y, so its bounds start at
         // 0.946, short of the volume's edge at 1. Along the diagonal its face is at 1.838 - 0.25
         // = 1.588, past the corner at 1.414, so the shapes themselves are apart and an exit is
         // due.
         mover.transform().setPosition({1.3f, 1.3f, 0});
         f.frames(5);
         mover.transform().setPosition({0, 0, 0});
         f.frames(10);
         // Moving the parent the opposite way gives the same offset of 1.3 on both axes, this time
         // with the volume as the side that moved.
         cart.transform().setPosition({-1.3f, -1.3f, 0});
         f.frames(5);
     },
     then(then(kEnter, kExit), then(kEnter, kExit))},
    {"StayComesEveryStepAfterTheEnter",
     [](PhysicsFixture& f) {
         // The second argument asks for stay events too. The mover has no probe, so each of the
         // three steps leaves exactly one line.
         f.probe(f.box("volume", {0, 0, 0}, {2, 2, 2}, true), true);
         f.box("mover", {0, 0, 0}, {0.5f, 0.5f, 0.5f}, false, Body::Kinematic);
         f.world.frame(0.02);
         f.world.frame(0.02);
         f.world.frame(0.02);
     },
     {"volume enter mover", "volume stay mover", "volume stay mover"}},
    {"StaticColliderInsideAStaticVolumeIsSilent",
     [](PhysicsFixture& f) {
         f.probe(f.box("volume", {0, 0, 0}, {2, 2, 2}, true));
         f.probe(f.box("crate", {0, 0, 0}, {0.5f, 0.5f, 0.5f}));
         // Overlaps both the crate and the first volume, so two volumes without bodies are covered
         // as well as a volume and a solid collider.
         f.probe(f.box("other volume", {0.5f, 0, 0}, {2, 2, 2}, true));
         f.frames(3);
     },
     {}},
    {"VolumeSwitchedOnAroundABodyEnters",
     [](PhysicsFixture& f) {
         GameObject& volume = f.box("volume", {0, 0, 0}, {2, 2, 2}, true);
         f.probe(volume);
         // Switched off before the first frame, so no pair exists yet. The later enter has to come
         // from the activation alone, as the mover never moves.
         volume.setActive(false);
         f.probe(f.box("mover", {0, 0, 0}, {0.5f, 0.5f, 0.5f}, false, Body::Kinematic));
         f.frames(2);
         volume.setActive(true);
         f.world.frame(0.02);
     },
     kEnter},
    {"VolumeColliderEnabledAroundABodyEnters",
     [](PhysicsFixture& f) {
         GameObject& volume = f.box("volume", {0, 0, 0}, {2, 2, 2}, true);
         f.probe(volume);
         // The same situation, but through the component's own switch while its object stays
         // active.
         volume.getComponent<BoxCollider>()->setEnabled(false);
         f.probe(f.box("mover", {0, 0, 0}, {0.5f, 0.5f, 0.5f}, false, Body::Kinematic));
         f.frames(2);
         volume.getComponent<BoxCollider>()->setEnabled(true);
         f.world.frame(0.02);
     },
     kEnter},
    {"VolumeSwitchedOnAroundASleepingBodyEnters",
     [](PhysicsFixture& f) {
         f.box("floor", {0, -0.5f, 0}, {10, 1, 10});
         // Starts 0.05 above its resting height of 0.25, so it drops a little, settles and can
         // fall asleep. The volume spans y 0 to 1 and holds it there.
         GameObject& crate = f.box("mover", {0, 0.3f, 0}, {0.5f, 0.5f, 0.5f}, false, Body::Dynamic);
         f.probe(crate);
         GameObject& volume = f.box("volume", {0, 0.5f, 0}, {2, 1, 2}, true);
         f.probe(volume);
         volume.setActive(false);
         // Ends as soon as the crate sleeps; 400 frames, or 8 s, is the limit.
         for (int i = 0; i < 400 && !crate.getComponent<Rigidbody>()->isSleeping(); ++i) {
             f.world.frame(0.02);
         }
         // Inside a lambda a failed ASSERT returns from the lambda only, so Journal still goes on
         // to compare what was written.
         ASSERT_TRUE(crate.getComponent<Rigidbody>()->isSleeping());
         volume.setActive(true);
         f.world.frame(0.02);
     },
     {"mover enter volume", "volume enter mover"}},
    {"DeactivatedInsideGivesNoExitAndEntersAgain",
     [](PhysicsFixture& f) {
         GameObject& mover = rules(f).volumeAndMover();
         mover.transform().setPosition({0, 0, 0});
         f.world.frame(0.02);
         // Leaving the simulation writes no exit, yet the pair is forgotten: once the mover is
         // back, still at the origin, it enters a second time.
         mover.setActive(false);
         f.frames(2);
         mover.setActive(true);
         f.frames(2);
     },
     twice(kEnter)},
    {"DisabledColliderInsideGivesNoExitAndEntersAgain",
     [](PhysicsFixture& f) {
         GameObject& mover = rules(f).volumeAndMover();
         mover.transform().setPosition({0, 0, 0});
         f.world.frame(0.02);
         mover.getComponent<BoxCollider>()->setEnabled(false);
         f.frames(2);
         mover.getComponent<BoxCollider>()->setEnabled(true);
         f.frames(2);
     },
     twice(kEnter)},
    {"VolumeDeactivatedAroundABodyGivesNoExit",
     [](PhysicsFixture& f) {
         GameObject& mover = rules(f).volumeAndMover();
         mover.transform().setPosition({0, 0, 0});
         f.world.frame(0.02);
         // The other side of the rule: here the volume goes away, and the mover, still active,
         // hears no exit either.
         f.world.find("volume")->setActive(false);
         f.frames(2);
     },
     kEnter},
    {"DestroyedInsideGivesNoExit",
     [](PhysicsFixture& f) {
         GameObject& mover = rules(f).volumeAndMover();
         mover.transform().setPosition({0, 0, 0});
         f.world.frame(0.02);
         f.world.destroy(mover);
         f.frames(3);
     },
     kEnter},
    {"ColliderDestroyedAloneGivesNoExit",
     [](PhysicsFixture& f) {
         GameObject& mover = rules(f).volumeAndMover();
         mover.transform().setPosition({0, 0, 0});
         f.world.frame(0.02);
         // Only the collider goes. The mover and its probe live on and could still hear an exit,
         // but none may come.
         f.world.destroy(*mover.getComponent<BoxCollider>());
         f.frames(3);
     },
     kEnter},
    {"LayersSwitchedOffNeverMeet",
     [](PhysicsFixture& f) {
         GameObject& mover = rules(f).volumeAndMover();
         // The layer pair is switched off before the mover goes in, so the two overlap without
         // meeting. Switching it on again is enough for an enter in the next step, with neither
         // side moving.
         mover.setLayer(8);
         f.physics.setLayerCollision(8, 0, false);
         mover.transform().setPosition({0, 0, 0});
         f.frames(2);
         f.physics.setLayerCollision(8, 0, true);
         f.world.frame(0.02);
     },
     kEnter},
    {"IgnoredPairNeverMeets",
     [](PhysicsFixture& f) {
         GameObject& mover = rules(f).volumeAndMover();
         // Set while the two are still apart, so the pair is already ignored at the first overlap.
         f.physics.ignoreCollision(*f.world.find("volume")->getComponent<BoxCollider>(),
                                   *mover.getComponent<BoxCollider>());
         mover.transform().setPosition({0, 0, 0});
         f.frames(2);
     },
     {}},
    {"TriggerOnAKinematicBodyMeetsStaticGeometry",
     [](PhysicsFixture& f) {
         f.probe(f.box("wall", {0, 0, 0}, {1, 3, 3}));
         // Trigger and body sit on the same object here, and the wall has no body. That one
         // kinematic body is enough for events, unlike the case above where neither side has one.
         GameObject& blade = f.box("blade", {-3, 0, 0}, {0.5f, 0.5f, 0.5f}, true, Body::Kinematic);
         f.probe(blade);
         f.world.frame(0.02);
         blade.transform().setPosition({0, 0, 0});
         f.world.frame(0.02);
     },
     {"wall enter blade", "blade enter wall"}},
    {"CharacterCapsuleWalkingInEnters",
     [](PhysicsFixture& f) {
         f.box("floor", {0, -0.5f, 0}, {20, 1, 20});
         f.probe(f.box("volume", {0, 1, 0}, {2, 2, 2}, true));
         GameObject& player = f.world.createObject("player");
         player.transform().setPosition({-3, 1.1f, 0});
         player.addComponent<CharacterController>();
         f.probe(player);
         for (int i = 0; i < 60; ++i) {
             // 60 moves of 0.05 cover 3 m, from x -3 to about 0, so the walk ends inside the
             // volume and no exit is expected. The downward part keeps the capsule on the floor.
             player.getComponent<CharacterController>()->move({0.05f, -0.2f, 0});
             f.world.frame(0.02);
         }
     },
     {"volume enter player", "player enter volume"}},
};

// Compares the whole journal, so a surplus, missing or misplaced event fails the case just as a
// wrong one does.
TEST_P(TriggerRules, Journal) {
    GetParam().run(*this);
    EXPECT_EQ(take(), GetParam().expected);
}

// The case name becomes part of the test name, so it must be unique and made of letters, digits
// and underscores only.
INSTANTIATE_TEST_SUITE_P(Physics, TriggerRules, ::testing::ValuesIn(kCases),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(PhysicsFixture, TriggerHandlersMayDisableTheOtherSide) {
    // The first handler switches the mover off: the mover's own enter never comes.
    struct Switcher : TriggerProbe {
        void onTriggerEnter(Collider& o) override {
            // The base handler writes the journal line first; only then is the other object
            // switched off, in the middle of event delivery.
            TriggerProbe::onTriggerEnter(o);
            o.gameObject().setActive(false);
        }
    };
    auto& s = box("volume", {0, 0, 0}, {2, 2, 2}, true).addComponent<Switcher>();
    // Set by hand because this probe is added directly and not through probe().
    s.journal = &journal;
    probe(box("mover", {0, 0, 0}, {0.5f, 0.5f, 0.5f}, false, Body::Kinematic));
    frames(3);
    EXPECT_EQ(take(), (std::vector<std::string>{"volume enter mover"}));
}

// A capsule that walks in through one side and straight out through the far side: the contact it
// made coming in lies deeper with every step on, and must not hold the volume past the far side.
TEST_F(PhysicsFixture, ACapsuleWalkingStraightThroughAVolumeExitsAsItLeavesTheFarSide) {
    box("floor", {0, -0.5f, 0}, {20, 1, 20});
    probe(box("volume", {0, 1, 0}, {2, 2, 2}, true));
    GameObject& player = world.createObject("player");
    player.transform().setPosition({-3, 1.1f, 0});
    auto& capsule = player.addComponent<CharacterController>();
    // -1 means that it has not happened yet; otherwise these hold the frame index.
    int leftAt = -1, exitAt = -1;
    // Stops at the exit. The limit of 300 steps of 0.02 is 6 m, from x -3 to 3, well past the far
    // face and still on the floor, which reaches x 10.
    for (int i = 0; i < 300 && exitAt < 0; ++i) {
        capsule.move({0.02f, -0.2f, 0});
        world.frame(0.02);
        // Clear of the volume once the capsule's side is past the far face at x 1.
        if (leftAt < 0 && player.transform().position().x - capsule.radius > 1.005f) {
            leftAt = i;
        }
        // Emptied every frame, so an exit found here belongs to step i.
        for (const std::string& e : take()) {
            if (e == "volume exit player") {
                exitAt = i;
            }
        }
    }
    // The loop stops at the exit, so an exit that came while the capsule was still inside leaves
    // leftAt at -1 and fails here.
    ASSERT_GE(leftAt, 0);
    // If no exit came within the 300 steps, exitAt is still -1 and falls below this bound.
    EXPECT_GE(exitAt, leftAt - 1);
    // At most one step late, which is 0.02 m of walking.
    EXPECT_LE(exitAt, leftAt + 1);
}

} // namespace
} // namespace physics_test

// The pressure plate and its sliding gate (3 u/s between x 20.60735 and 16.31, turning back from
// where it is, its sound stopped once at each end, held open by a weight), and the sliding tiles
// (the side priority, the 8-unit touch ray, one move per touch, the side volumes' flags).
#include <gtest/gtest.h>

#include "app/Runtime.h"
#include "engine/audio/AudioService.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "game/house/SlidingPuzzles.h"
#include "tests/game/house/PuzzleRig.h"

using namespace engine;
using namespace game;

namespace {

// Drives the sliding gate and the sliding tiles in small worlds built by the puzzle rig, judging
// them by positions, flags and the plays and stops the audio backend recorded. Gate adds a door,
// its plate and a player body; Tiles adds a tile builder, and TileTouch puts a camera and a touch
// board on top of that. Most tests call the trigger handlers or the move directly, while the
// neighbour and touch tests go through physics and input. Each SetUp calls its base first, since
// the objects need the rig's world.
struct Sliding : house_test::PuzzleRig {};

struct Gate : Sliding {
    doorSlide* door = nullptr;
    tryckplatta* plate = nullptr;
    Collider* player = nullptr;
    Transform* gate = nullptr;

    void SetUp() override {
        Sliding::SetUp();
        auto& d = w().createObject("SlideDoor");
        d.transform().setPosition({18, -2, 11.78}); // wherever it stands, it starts shut
        auto& source = d.addComponent<AudioSource>();
        source.playOnAwake = false;
        source.clip = w().service<AudioService>().clip("drawerOpen");
        source.loop = true; // it sounds until the gate arrives
        door = &d.addComponent<doorSlide>();
        gate = &d.transform();
        auto& p = w().createObject("TryckplattaTrigger");
        plate = &p.addComponent<tryckplatta>();
        // Both handles name the gate object, so the plate drives the gate's movement and plays the
        // sliding sound on the gate's own AudioSource. The click is a separate clip, which lets
        // the tests count the two sounds apart.
        plate->slideDoor = d.handle();
        plate->soundHolder = d.handle();
        plate->tryckplattaLjud = w().service<AudioService>().clip("uiClick");
        player = &body("Player", "Player");
        // This first frame puts the gate at its closed end, so every test starts from a shut gate
        // and not from the x of 18 set above.
        w().frame(kFrame);
    }
    float x() const { return gate->position().x; }
    size_t slides() const { return audio->count(AudioEvent::Kind::Play, "drawerOpen"); }
    size_t stops() const { return audio->count(AudioEvent::Kind::Stop, "drawerOpen"); }
    bool sliding() const { return gate->gameObject().getComponent<AudioSource>()->isPlaying(); }
};

TEST_F(Gate, StartsShutAndSlidesOpenAtThreeUnitsASecondWithTheClickAndItsSound) {
    // Put at the closed end, it still takes the first frame's step back: the slide is not clamped,
    // it stops at the first frame at or past an end.
    const float shut = x();
    // The bounds allow an overshoot of at most one frame's step past the closed end, with 1e-4 for
    // rounding.
    EXPECT_GE(shut, doorSlide::kClosedX);
    EXPECT_LE(shut, doorSlide::kClosedX + doorSlide::kSpeed * kFrame + 1e-4);
    EXPECT_FLOAT_EQ(gate->position().y, -2) << "only x is set";
    EXPECT_TRUE(door->maxV);
    run(1);
    EXPECT_FLOAT_EQ(x(), shut) << "it stays shut while nobody stands on the plate";

    plate->onTriggerEnter(*player);
    EXPECT_TRUE(door->plattaTryck);
    EXPECT_EQ(audio->count(AudioEvent::Kind::Play, "uiClick"), 1u);
    EXPECT_EQ(slides(), 1u);
    run(1);
    // Opening lowers x. After one second the gate is about 3 of the 4.3 units along, between the
    // ends, so neither end flag may be set.
    EXPECT_NEAR(x(), shut - 3, 1e-3);
    EXPECT_FALSE(door->maxV);
    EXPECT_FALSE(door->maxH);
    EXPECT_TRUE(sliding()) << "the sliding sound plays on the way";
    // The ends are 4.29735 apart, about 1.43 s at 3 units a second, plus the frame of overshoot
    // the gate started with. The checks at 1.45 s and 1.5 s therefore close in on the arrival from
    // both sides.
    run(0.45);
    EXPECT_GT(x(), doorSlide::kOpenX);
    EXPECT_FALSE(door->maxH);
    EXPECT_EQ(stops(), 0u);
    run(0.05); // the frame that reaches the open end, where it stays
    EXPECT_LE(x(), doorSlide::kOpenX);
    EXPECT_GT(x(), doorSlide::kOpenX - doorSlide::kSpeed * kFrame);
    EXPECT_TRUE(door->maxH);
    EXPECT_EQ(stops(), 1u) << "the sound stops on arrival";
    EXPECT_FALSE(sliding());
    const float open = x();
    // The plate is still pressed here, so this shows that a gate at its end neither creeps further
    // nor stops its sound again in later frames.
    run(2);
    EXPECT_FLOAT_EQ(x(), open);
    EXPECT_EQ(stops(), 1u) << "and only once";
}

TEST_F(Gate, SteppingOffHalfwaySendsItBackFromWhereItIsWithItsSoundRestarted) {
    const float shut = x();
    plate->onTriggerEnter(*player);
    run(0.5);
    const float halfway = x();
    EXPECT_NEAR(halfway, shut - 1.5, 1e-3);
    plate->onTriggerExit(*player);
    EXPECT_FALSE(door->plattaTryck);
    EXPECT_EQ(slides(), 2u) << "stepping off restarts the sliding sound";
    // Playing the source again while it sounds is recorded as a Stop followed by a new Play, so
    // this stop comes from the restart and not from an arrival.
    EXPECT_EQ(stops(), 1u) << "from the start: the sound under way is cut";
    EXPECT_EQ(audio->count(AudioEvent::Kind::Play, "uiClick"), 1u) << "no click going back";
    run(0.25);
    EXPECT_NEAR(x(), halfway + 0.75, 1e-3);
    // About 0.75 units remain, which take 0.25 s, so 0.3 s is enough to arrive. The stop count
    // then reaches 2: one from the restart and one from the closed end.
    run(0.3);
    EXPECT_GE(x(), doorSlide::kClosedX);
    EXPECT_TRUE(door->maxV);
    EXPECT_TRUE(door->stopsound);
    EXPECT_EQ(stops(), 2u) << "and stops once it is shut";
    EXPECT_FALSE(sliding());
}

TEST_F(Gate, AWeightOnThePlateHoldsTheGateOpenAndThePlayerChangesNothing) {
    // The flag is set directly, with no trigger call, so the plate has to press the gate open by
    // itself. Two seconds are more than the 1.43 s the slide needs.
    plate->ironKlumpOnPlace = true;
    run(2);
    EXPECT_TRUE(door->maxH);
    plate->onTriggerExit(*player);
    plate->onTriggerEnter(*player);
    plate->onTriggerExit(*player);
    // Had one of the exits released the plate, a second would have carried the gate 3 units back
    // towards the closed end.
    run(1);
    EXPECT_TRUE(door->plattaTryck);
    EXPECT_LE(x(), doorSlide::kOpenX);
    EXPECT_EQ(audio->count(AudioEvent::Kind::Play, "uiClick"), 0u);
    EXPECT_EQ(slides(), 0u);
}

struct Tiles : Sliding {
    // Builds a flat tile, 0.46 wide so that neighbours one 0.5 step apart keep a gap of 0.04. The
    // "platta" tag is what the side volumes react to, and the kinematic body leaves the tile's
    // position to the script. The clip given here is the one moves() counts.
    plattaflyttas& tile(const std::string& name, Vec3 at) {
        auto& o = w().createObject(name);
        o.setTag("platta");
        o.transform().setPosition(at);
        o.addComponent<BoxCollider>().size = {0.46f, 0.06f, 0.46f};
        o.addComponent<Rigidbody>().isKinematic = true;
        auto& t = o.addComponent<plattaflyttas>();
        t.flyttaPlatta = w().service<AudioService>().clip("drawerClose");
        return t;
    }
    size_t moves() const { return audio->count(AudioEvent::Kind::Play, "drawerClose"); }
};

TEST_F(Tiles, TheFirstFreeSideInTheOrderUpLeftDownRightDecidesTheStep) {
    struct Case {
        bool upp, h, ner, v;
        Vec3 step;
    };
    const Case cases[] = {
        {true, true, true, true, {0, 0, -0.5f}},   {false, true, true, false, {-0.5f, 0, 0}},
        {false, false, true, true, {0, 0, 0.5f}},  {false, false, false, true, {0.5f, 0, 0}},
        {true, false, false, true, {0, 0, -0.5f}}, {false, false, false, false, {0, 0, 0}},
    };
    // A running total, because the recorded plays add up over the cases: five of the six cases
    // step, so it ends at 5.
    size_t sounds = 0;
    for (const Case& c : cases) {
        auto& t = tile("Platta", {1, 2, 3});
        t.Upp = c.upp;
        t.H = c.h;
        t.Ner = c.ner;
        t.V = c.v;
        t.MovePlatta();
        const Vec3 moved = t.transform().localPosition() - Vec3(1, 2, 3);
        EXPECT_NEAR(glm::length(moved - c.step), 0, 1e-5)
            << c.upp << c.h << c.ner << c.v << " moved by " << moved.x << ", " << moved.z;
        sounds += c.upp || c.h || c.ner || c.v;
        EXPECT_EQ(moves(), sounds) << "a sound with each step, none without one";
        // Each case puts its tile at the same spot, so the old one is destroyed and a frame run
        // before the next is made.
        w().destroy(t.gameObject());
        w().frame(kFrame);
    }
}

TEST_F(Tiles, ASideVolumeTakesItsSideWhileATileIsInItAndIgnoresOtherBodies) {
    auto& t = tile("Platta1", {0, 0, 0});
    t.V = true;
    // The volume has no collider of its own here; the test calls its handlers directly, and
    // plattaV tells it which tile's flag to change.
    auto& side = w().createObject("SideV").addComponent<TriggerV>();
    side.plattaV = t.gameObject().handle();
    Collider& neighbour = body("Platta2", "platta");
    Collider& hand = body("Hand", "Player");
    side.onTriggerEnter(hand);
    EXPECT_TRUE(t.V);
    side.onTriggerEnter(neighbour);
    EXPECT_FALSE(t.V);
    side.onTriggerExit(hand);
    EXPECT_FALSE(t.V);
    side.onTriggerExit(neighbour);
    EXPECT_TRUE(t.V);
}

// Through the engine: tiles next to each other keep each other's flags, and a step frees one.
TEST_F(Tiles, NeighbouringTilesSeeEachOtherThroughTheirSideVolumes) {
    auto& a = tile("PlattaA", {0, 0, 0});
    auto& b = tile("PlattaB", {0.5f, 0, 0});
    a.V = true; // as a scene could get it wrong: the volumes correct it
    b.H = true;
    // Hangs a trigger box on a tile at a local offset, so the volume travels with the tile. An
    // offset of 0.5 along x puts a's volume right on b's centre, and -0.5 puts b's volume on a's.
    auto side = [&](plattaflyttas & t, const char* name, Vec3 at) -> auto& {
        auto& o = w().createObject(name);
        o.setLayer(2);
        o.transform().setParent(&t.transform(), false);
        o.transform().setLocalPosition(at);
        auto& box = o.addComponent<BoxCollider>();
        box.isTrigger = true;
        box.size = {0.3f, 0.3f, 0.3f};
        return o;
    };
    side(a, "AV", {0.5f, 0, 0}).addComponent<TriggerV>().plattaV = a.gameObject().handle();
    side(b, "BH", {-0.5f, 0, 0}).addComponent<TriggerH>().plattaH = b.gameObject().handle();
    run(0.2);
    EXPECT_FALSE(a.V);
    EXPECT_FALSE(b.H);
    // With this flag set, the move takes b half a unit along -z. Its box then spans z -0.73 to
    // -0.27, clear of a's volume, which reaches only to -0.15, so physics reports the exit that
    // frees a's side.
    b.Upp = true;
    b.MovePlatta(); // b leaves the row
    run(0.2);
    EXPECT_TRUE(a.V) << "the cell beside a is free now";
}

struct TileTouch : Tiles {
    Camera* camera = nullptr;
    void SetUp() override {
        Tiles::SetUp();
        auto& cam = w().createObject("Main Camera");
        cam.setTag("MainCamera");
        camera = &cam.addComponent<Camera>();
        w().createObject("Board").addComponent<movePlatta>();
    }
    // Projects a world point through the test camera, so that a touch there sends its ray through
    // that point.
    Vec2 screenAt(Vec3 p) const {
        const Vec3 s = camera->worldToScreenPoint(p);
        return {s.x, s.y};
    }
};

TEST_F(TileTouch, ATouchMovesTheTileItHitsOnceAndOnlyWithinEightUnits) {
    // The camera looks along +z; the board lies across the view.
    auto& near = tile("Near", {0, 0, 7.5f});
    // Turned by 90 degrees, the tile shows its broad 0.46 face to the camera instead of its 0.06
    // edge. That face lies at z 7.47, within the 8 units, while the far tile's lies at 8.47,
    // beyond them.
    near.transform().setRotation(eulerToQuat({90, 0, 0}));
    near.Ner = true;
    auto& far = tile("Far", {1.5f, 0, 8.5f});
    far.transform().setRotation(eulerToQuat({90, 0, 0}));
    far.Ner = true;
    w().frame(kFrame);
    auto& input = w().service<Input>();

    input.touchDown(0, screenAt({1.5f, 0, 8.5f}));
    run(0.2);
    input.touchUp(0, screenAt({1.5f, 0, 8.5f}));
    w().frame(kFrame);
    EXPECT_NEAR(far.transform().localPosition().z, 8.5f, 1e-5) << "out of reach";

    input.touchDown(1, screenAt({0, 0, 7.5f}));
    run(0.5); // held: it stays where the first frame put it
    input.touchUp(1, screenAt({0, 0, 7.5f}));
    w().frame(kFrame);
    // One step of 0.5 takes the tile from 7.5 to 8.0. Its face is then at 7.97, still within reach
    // and with its flag still set, so it is the limit of one move per touch that keeps the held
    // finger from pushing it on to 8.5.
    EXPECT_NEAR(near.transform().localPosition().z, 8.0f, 1e-5);
    // The count covers both touches, so it also shows that the one on the far tile made no move
    // sound.
    EXPECT_EQ(moves(), 1u);
}

} // namespace

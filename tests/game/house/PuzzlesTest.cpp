// The screw plates and the well's cranking sound: a plate falls a second after its last screw
// and never with one still in, each screw goes 0.8 s after its own removal; the cranking sound
// follows the crank's flag frame by frame. The shipped house wires both (last test).
#include <gtest/gtest.h>

#include "app/Runtime.h"
#include "engine/audio/AudioService.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/house/Puzzles.h"
#include "tests/game/house/HouseWorld.h"
#include "tests/game/house/PuzzleRig.h"

using namespace engine;
using namespace game;

namespace {

// Checks the screw plates and the cranking sound on hand-built objects, then their wiring in the
// shipped scene. A plate watches its screw flags: once all are set it raises skruvBorta and lets
// its body fall a second later, while removing a screw's object is a separate sequence that the
// test starts itself. The sound component compares its flag with what is playing in each frame.
// Elapsed time is counted in frames of 0.05 s, so deadlines are tested from both sides.
struct Puzzles : house_test::PuzzleRig {
    Handle<GameObject> screw(const std::string& name) {
        auto& o = w().createObject(name);
        o.addComponent<BoxCollider>();
        return Handle<GameObject>(o.handle());
    }
    // Hands back two things: the plate as the result and its rigidbody through the reference. The
    // plate component goes on last, when collider and kinematic body are already there.
    template <class Plate> Plate& plate(const std::string& name, Rigidbody*& body) {
        auto& o = w().createObject(name);
        o.transform().setPosition({0, 20, 0});
        o.addComponent<BoxCollider>();
        body = &o.addComponent<Rigidbody>();
        body->isKinematic = true;
        return o.addComponent<Plate>();
    }
    // Asks the world by name, which still works after the object is gone. Screw names must
    // therefore be unique within a test.
    bool alive(const std::string& name) { return w().find(name) != nullptr; }
};

TEST_F(Puzzles, ThePlateFallsOneSecondAfterItsLastScrewAndNotBefore) {
    Rigidbody* body = nullptr;
    auto& p = plate<skruvplatta>("SkruvPlatta", body);
    p.Screw1 = screw("Screw1");
    p.Screw2 = screw("Screw2");
    w().frame(kFrame);

    p.skruv1 = true;
    // The flag tells the plate that the screw is out; the sequence removes the screw's object.
    // They are separate steps, and the test performs both.
    p.startSequence(p.Screw1Bort());
    run(0.7);
    EXPECT_TRUE(alive("Screw1")) << "a screw stays while its clip plays";
    run(0.2);
    EXPECT_FALSE(alive("Screw1"));
    // Far longer than the one-second delay, so a plate that fell after any single screw would be
    // caught.
    run(5);
    EXPECT_TRUE(body->isKinematic) << "one screw still in holds the plate";
    EXPECT_FALSE(p.skruvBorta);

    p.skruv2 = true;
    p.startSequence(p.Screw2Bort());
    // This frame counts: the screw is still there at 0.70 s and gone at 0.90 s, and the plate,
    // still held then, is loose at 1.05 s.
    w().frame(kFrame);
    EXPECT_TRUE(p.skruvBorta);
    run(0.65);
    EXPECT_TRUE(alive("Screw2"));
    run(0.2);
    EXPECT_FALSE(alive("Screw2"));
    EXPECT_TRUE(body->isKinematic) << "the screw goes first, the plate a moment later";
    run(0.15);
    EXPECT_FALSE(body->isKinematic) << "the plate falls a second after the last screw";
}

// No screw objects are assigned and no sequences started, which shows that the fall depends on the
// four flags alone.
TEST_F(Puzzles, TheOutdoorPlateCountsFourScrews) {
    Rigidbody* body = nullptr;
    auto& p = plate<skruvplattaOutside>("SkruvPlattaOutside", body);
    w().frame(kFrame);
    bool* flags[] = {&p.skruv1, &p.skruv2, &p.skruv3, &p.skruv4};
    for (int i = 0; i < 3; ++i) {
        *flags[i] = true;
        // Two seconds give a plate that miscounts its screws time to fall, since the delay is one
        // second.
        run(2);
        EXPECT_TRUE(body->isKinematic) << (i + 1) << " of 4 screws out";
    }
    p.skruv4 = true;
    run(0.9);
    EXPECT_TRUE(body->isKinematic);
    run(0.2);
    EXPECT_FALSE(body->isKinematic);
    EXPECT_TRUE(p.skruvBorta);
}

TEST_F(Puzzles, TheCrankingSoundPlaysWhileTheCrankTurnsAndStopsTheNextFrame) {
    auto& o = w().createObject("WellCrankSound");
    auto& source = o.addComponent<AudioSource>();
    source.playOnAwake = false;
    // Looping keeps the source playing through the whole second below, however short the clip is.
    source.loop = true;
    auto& sound = o.addComponent<vevarBrunnLjud>();
    sound.vevLjud = w().service<AudioService>().clip("creak");
    w().frame(kFrame);
    EXPECT_FALSE(source.isPlaying());

    auto* backend = w().service<AudioService>().backendAs<NullAudioBackend>();
    sound.PlayerVevar = true;
    run(1);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_TRUE(sound.soundPlaying);
    // The flag stood for 20 frames, so a component that started the sound in each frame would give
    // a count of 20.
    EXPECT_EQ(backend->count(AudioEvent::Kind::Play, "creak"), 1u) << "started once, not per frame";

    sound.PlayerVevar = false;
    w().frame(kFrame);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_FALSE(sound.soundPlaying);

    sound.PlayerVevar = true;
    w().frame(kFrame);
    // The count runs on from the first start, so 2 means exactly one new start.
    EXPECT_EQ(backend->count(AudioEvent::Kind::Play, "creak"), 2u) << "turning again restarts it";
}

TEST(PuzzlesScene, TheHouseWiresThePlatesAndTheWell) {
    house_test::LoadedScene scene = house_test::loadShippedScene("Scene");
    ASSERT_TRUE(scene.ok) << (scene.errors.empty() ? "" : scene.errors.front());
    World* world = scene.world.get();
    world->frame(house_test::PuzzleRig::kFrame);
    struct Case {
        const char* path;
        // Each check tests the component pointer first, so a missing component gives false and a
        // failure naming the path, not a null access.
        bool (*has)(GameObject&);
    };
    const Case cases[] = {
        {"BoilerRoom/ScrewPlate/SkruvPlatta",
         [](GameObject& o) {
             auto* p = o.getComponent<skruvplatta>();
             return p && p->Screw1 && p->Screw2 && o.getComponent<Rigidbody>()->isKinematic;
         }},
        {"Outhouse/OutdoorScrewPlate/SkruvPlattaOutside",
         [](GameObject& o) {
             auto* p = o.getComponent<skruvplattaOutside>();
             return p && p->Screw1 && p->Screw2 && p->Screw3 && p->Screw4 &&
                    o.getComponent<Rigidbody>()->isKinematic;
         }},
        {"PlayerZones/WellCrankSound",
         [](GameObject& o) {
             auto* s = o.getComponent<vevarBrunnLjud>();
             return s && s->audioSource && s->vevLjud;
         }},
    };
    for (const Case& c : cases) {
        GameObject* o = world->find(c.path);
        ASSERT_NE(o, nullptr) << c.path;
        EXPECT_TRUE(c.has(*o)) << c.path;
    }
}

} // namespace

// The enemy's sight and its small zones, in a full headless world: an eye with its camera
// looking along +Z, a player capsule ahead of it, a wall that can stand between them.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/Runtime.h"
#include "engine/audio/AudioService.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/settings/Settings.h"
#include "game/common/NoiseTarget.h"
#include "game/enemies/EnemyAIVexa.h"
#include "game/enemies/EnemyEye.h"
#include "game/enemies/SenseZones.h"
#include "game/player/playerCrawl.h"

namespace {

using engine::GameObject;
using engine::Vec3;
using game::EnemyAIVexa;
using game::EnemyEye;

// Hands back two things: the world as return value and, through the reference to a pointer, the
// settings service living inside it. The pointer is therefore usable only while the world exists.
// Exposing the service as engine::Settings lets code that asks for the general interface reach the
// same values a test writes with setInt.
std::unique_ptr<engine::World> headlessWorld(engine::MemorySettings*& settings) {
    vexa::RuntimeOptions options;
    options.assets = vexa::defaultAssetRoot();
    auto world = vexa::makeWorld(options);
    world->log().setStderrEnabled(false);
    settings = &world->addService<engine::MemorySettings>();
    world->exposeServiceAs<engine::Settings>(*settings);
    return world;
}

// ---- pure parts: the range table and the view bounds --------------------------------------------

TEST(SightRange, TwelveCellsByDifficultyCrouchAndHide) {
    // The expected ranges are squared distances, compared with the squared gap between eye and
    // target. For example 400 means 20 m and 100 means 10 m.
    struct Cell {
        bool crouch, hide;
        float hard, normal, easy;
    };
    // Crouching and hiding count equally: either one alone gives the same row, and both together
    // shorten the range further.
    const Cell cells[] = {{true, true, 400, 300, 100},
                          {true, false, 600, 500, 150},
                          {false, true, 600, 500, 150},
                          {false, false, 800, 700, 200}};
    for (const Cell& c : cells) {
        SCOPED_TRACE(testing::Message() << "crouch " << c.crouch << " hide " << c.hide);
        // The difficulty codes are not in order of hardness. Codes 2 and 3 share the hard column,
        // 0 is normal, and 1, 4 and the unlisted 9 all end in the easy column.
        EXPECT_EQ(EnemyEye::sightRange(2, c.crouch, c.hide), c.hard);
        EXPECT_EQ(EnemyEye::sightRange(3, c.crouch, c.hide), c.hard);
        EXPECT_EQ(EnemyEye::sightRange(0, c.crouch, c.hide), c.normal);
        EXPECT_EQ(EnemyEye::sightRange(1, c.crouch, c.hide), c.easy);
        EXPECT_EQ(EnemyEye::sightRange(4, c.crouch, c.hide), c.easy);
        EXPECT_EQ(EnemyEye::sightRange(9, c.crouch, c.hide), c.easy); // never stored by the menu
    }
}

// A viewport point has x and y running from 0 to 1 across the picture and z as the depth in front
// of the camera. Being in view needs 0 < x < 1, 0 < y < 1 and z > 0, with the edges themselves
// outside.
TEST(SightView, BoundsAreStrictAndBehindIsOut) {
    struct Case {
        Vec3 v;
        bool in;
    };
    // Each edge is tried exactly, with the other coordinates kept well inside, so a comparison
    // loosened to <= or >= fails on its own row. The row with 1e-4 and 0.9999 guards the opposite
    // mistake, a margin that cuts into the picture.
    const Case cases[] = {{{0.5f, 0.5f, 3}, true},   {{0, 0.5f, 3}, false},
                          {{1, 0.5f, 3}, false},     {{0.5f, 0, 3}, false},
                          {{0.5f, 1, 3}, false},     {{0.5f, 0.5f, 0}, false},
                          {{0.5f, 0.5f, -3}, false}, {{1e-4f, 0.9999f, 0.01f}, true},
                          {{-0.1f, 0.5f, 3}, false}, {{0.5f, 1.2f, 3}, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(EnemyEye::inView(c.v), c.in) << c.v.x << " " << c.v.y << " " << c.v.z;
    }
}

// ---- the sight in a world -----------------------------------------------------------------------

struct SightRig {
    // Must stay declared above world. Members are initialised in declaration order, so in the
    // reverse order this nullptr would overwrite the pointer that headlessWorld had just stored.
    engine::MemorySettings* settings = nullptr;
    std::unique_ptr<engine::World> world = headlessWorld(settings);
    EnemyAIVexa* enemy = nullptr;
    game::playerCrawl* crawl = nullptr;
    EnemyEye* eye = nullptr;
    GameObject* player = nullptr;
    GameObject* wall = nullptr;

    // Builds a straight line along +Z at height 1.5: eye at z 0, wall at z 4, player at z 8. The
    // sight line thus runs through the middle of the wall once a test activates it. The starting
    // squared distance is 64, well inside every range in the table.
    SightRig() {
        engine::World& w = *world;
        GameObject& vexa = w.createObject("Vexa");
        enemy = &vexa.addComponent<EnemyAIVexa>();
        enemy->setEnabled(false); // only its flags are read and written here
        GameObject& crouch = w.createObject("Crouch");
        crawl = &crouch.addComponent<game::playerCrawl>();
        crawl->setEnabled(false);

        player = &w.createObject("Player");
        player->setTag("Player");
        auto& capsule = player->addComponent<engine::CapsuleCollider>();
        capsule.radius = 0.4f;
        capsule.height = 1.8f;
        player->transform().setPosition({0, 1.5f, 8});

        wall = &w.createObject("Wall");
        wall->addComponent<engine::BoxCollider>().size = {4, 4, 0.2f};
        wall->transform().setPosition({0, 1.5f, 4});
        // Off by default, so a fresh rig has a clear line and each test that wants cover switches
        // it on.
        wall->setActive(false);

        GameObject& eyeObject = w.createObject("Eye");
        eyeObject.transform().setPosition({0, 1.5f, 0});
        auto& cam = eyeObject.addComponent<engine::Camera>();
        // A fixed aspect keeps the width of the view the same for each run, which the
        // off-to-the-side case depends on.
        cam.aspect = 1.5f;
        cam.setEnabled(false);
        eye = &eyeObject.addComponent<EnemyEye>();
        eye->myTransform = engine::Handle<engine::Transform>(eyeObject.handle());
        eye->target = engine::Handle<engine::Transform>(player->handle());
        eye->vexa = vexa.handle();
        eye->playerCrouch = crouch.handle();
        // The first frame lets the eye start up before a test looks at it; the test of layerMask
        // and cam reads them straight after construction.
        frame();
    }
    // Tests move objects by writing transforms directly. The sync passes those positions to the
    // physics world first, so that the line cast during the frame meets the colliders where they
    // now stand.
    void frame() {
        world->service<engine::PhysicsWorld>().syncTransforms();
        world->frame(engine::Time::kFixedDeltaTime);
    }
    // One look with seePlayer starting at `before`.
    bool lookWith(bool before) {
        enemy->seePlayer = before;
        frame();
        return enemy->seePlayer;
    }
};

TEST(Sight, StartTurnsTheIgnoredLayersIntoTheTestedOnes) {
    SightRig rig;
    // 1024 is bit 10, the layer to be ignored. The inverted mask has every other bit set, which is
    // the form the line cast expects.
    EXPECT_EQ(rig.eye->layerMask, ~1024);
    EXPECT_NE(rig.eye->cam.get(), nullptr);
}

TEST(Sight, OutcomeTable) {
    // Normal difficulty, standing, not hiding: range 700 (26.46 m).
    struct Case {
        const char* name;
        Vec3 player;
        bool wall, playerCollider, prison, hole;
        bool fromUnseen, fromSeen; // seePlayer after one look, from false and from true
    };
    // Range is judged before view: at z -27 the squared distance is 729, above 700, so the flag
    // stays although the player is behind. At z -8 it is 64, in range, and being behind clears the
    // flag. A line that hits nothing also differs from a blocked one: the first leaves the flag,
    // the second clears it.
    const Case cases[] = {
        {"clear, in range, in view", {0, 1.5f, 8}, false, true, false, false, true, true},
        {"line hits nothing", {0, 1.5f, 8}, false, false, false, false, false, true},
        {"blocked line clears", {0, 1.5f, 8}, true, true, false, false, false, false},
        {"in range but behind clears", {0, 1.5f, -8}, false, true, false, false, false, false},
        {"in range but off to the side clears",
         {8, 1.5f, 1},
         false,
         true,
         false,
         false,
         false,
         false},
        {"out of range leaves it", {0, 1.5f, 27}, false, true, false, false, false, true},
        {"out of range and out of view leaves it",
         {0, 1.5f, -27},
         false,
         true,
         false,
         false,
         false,
         true},
        {"in the prison cell never newly seen",
         {0, 1.5f, 8},
         false,
         true,
         true,
         false,
         false,
         true},
        {"in a crawl hole never newly seen", {0, 1.5f, 8}, false, true, false, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new rig for each row keeps the wall, collider and enemy flags of one case out of the
        // next.
        SightRig rig;
        rig.player->transform().setPosition(c.player);
        rig.wall->setActive(c.wall);
        rig.player->getComponent<engine::CapsuleCollider>()->setEnabled(c.playerCollider);
        rig.enemy->playerInPrison = c.prison;
        rig.enemy->playerInHole = c.hole;
        EXPECT_EQ(rig.lookWith(false), c.fromUnseen);
        EXPECT_EQ(rig.lookWith(true), c.fromSeen);
    }
}

TEST(Sight, ARangeExactlyAtTheLimitCountsAsOutOfRange) {
    // Easy, crouching and hiding: range 100, so 10 m exactly is out and just inside is in.
    SightRig rig;
    // This must be written before the look, since the eye works out its range from the setting in
    // that frame.
    rig.settings->setInt("DiffData", 1);
    rig.crawl->PlayerHukarSig = true;
    rig.enemy->playerHiding = true;
    rig.player->transform().setPosition({0, 1.5f, 10});
    // 10 m squared is 100, and the comparison is strict, so the look neither sets nor clears the
    // flag. At 9.99 m the square is about 99.8 and the player is seen.
    EXPECT_FALSE(rig.lookWith(false));
    EXPECT_TRUE(rig.lookWith(true));
    EXPECT_EQ(rig.eye->seeRange, 100.0f);
    rig.player->transform().setPosition({0, 1.5f, 9.99f});
    EXPECT_TRUE(rig.lookWith(false));
}

TEST(Sight, TheRangeFollowsDifficultyAndPostureEveryFrame) {
    SightRig rig;
    rig.player->transform().setPosition({0, 1.5f, 15}); // d² 225
    EXPECT_TRUE(rig.lookWith(false));                   // normal, standing: 700
    rig.settings->setInt("DiffData", 4);
    EXPECT_FALSE(rig.lookWith(false)); // practice, standing: 200
    EXPECT_EQ(rig.eye->seeRange, 200.0f);
    // With 5000 in force the player at squared distance 225 would be seen. The false result shows
    // that the range is worked out again before the distance is tested.
    rig.eye->seeRange = 5000; // a value written elsewhere lasts only until the next look
    EXPECT_FALSE(rig.lookWith(false));
    EXPECT_EQ(rig.eye->seeRange, 200.0f);
}

// The decoy stands at z 4, so the line meets it before the real player at z 8. It has the name but
// not the tag, which shows that the hit is judged by name; renamed, the same box acts as a wall.
TEST(Sight, AnythingBearingThePlayersNameCountsAsThePlayer) {
    SightRig rig;
    GameObject& decoy = rig.world->createObject("Player");
    decoy.addComponent<engine::BoxCollider>().size = {4, 4, 0.2f};
    decoy.transform().setPosition({0, 1.5f, 4});
    EXPECT_TRUE(rig.lookWith(false));
    decoy.setName("Box");
    EXPECT_FALSE(rig.lookWith(true));
}

TEST(Sight, TheIgnoredLayerDoesNotBlockTheLine) {
    SightRig rig;
    // Layer 10 is the bit missing from the eye's mask, so the cast passes through the wall and
    // reaches the player. Back on layer 0 the same wall blocks and clears the flag.
    rig.wall->setLayer(10);
    rig.wall->setActive(true);
    EXPECT_TRUE(rig.lookWith(false));
    rig.wall->setLayer(0);
    EXPECT_FALSE(rig.lookWith(true));
}

TEST(Sight, ASightObjectOfItsOwnIsCarriedToTheEye) {
    SightRig rig;
    GameObject& head = rig.world->createObject("Head");
    head.transform().setPosition({0, 1.5f, 16});
    // From z 16 the player at z 8 lies towards -Z, so the eye has to take over the rotation as
    // well as the position to see him.
    head.transform().setEulerAngles({0, 180, 0}); // looking back at the player
    rig.eye->myTransform = engine::Handle<engine::Transform>(head.handle());
    EXPECT_TRUE(rig.lookWith(false));
    EXPECT_LT(glm::distance(rig.eye->transform().position(), Vec3(0, 1.5f, 16)), 1e-5f);
    head.transform().setEulerAngles({0, 0, 0}); // turned away
    EXPECT_FALSE(rig.lookWith(true));
}

TEST(Sight, SwitchedOffItLeavesTheFlagAlone) {
    SightRig rig;
    // With the wall up, a working eye would clear the flag. It staying true shows that a disabled
    // eye does not write at all.
    rig.wall->setActive(true);
    rig.eye->setEnabled(false); // the pepper blindness
    EXPECT_TRUE(rig.lookWith(true));
}

// ---- the noise zone and the small trigger zones -------------------------------------------------

struct ZoneRig {
    engine::MemorySettings* settings = nullptr;
    std::unique_ptr<engine::World> world = headlessWorld(settings);
    EnemyAIVexa* enemy = nullptr;
    game::VexaHear* hear = nullptr;
    engine::Collider* playerCollider = nullptr;
    engine::Collider* otherCollider = nullptr;

    // The zone gets no collider here, so in most tests the handlers are called by hand with one of
    // the two colliders: the player's, or the enemy's as the one to be ignored.
    ZoneRig() {
        engine::World& w = *world;
        GameObject& vexa = w.createObject("Vexa");
        vexa.setTag("vexa");
        enemy = &vexa.addComponent<EnemyAIVexa>();
        enemy->setEnabled(false);
        otherCollider = &vexa.addComponent<engine::BoxCollider>();

        GameObject& templ = w.createObject("TempNavObjects");
        w.makeTemplate(templ);

        GameObject& zone = w.createObject("Zone");
        // Away from the origin on purpose: a noise target found at this spot must have been placed
        // by the zone.
        zone.transform().setPosition({3, 0, 4});
        zone.addComponent<engine::AudioSource>();
        hear = &zone.addComponent<game::VexaHear>();
        hear->Vexa = vexa.handle();
        hear->spawnObject = engine::Handle<engine::Transform>(templ.handle());
        hear->PlayerLjud = w.service<engine::AudioService>().clip("creak");

        GameObject& player = w.createObject("Player");
        player.setTag("Player");
        playerCollider = &player.addComponent<engine::BoxCollider>();
        world->frame(engine::Time::kFixedDeltaTime);
    }
    // Counts play events since the world was made, so the number grows over a test and is not
    // reset between entries.
    size_t creaks() {
        auto* backend =
            world->service<engine::AudioService>().backendAs<engine::NullAudioBackend>();
        return backend->count(engine::AudioEvent::Kind::Play, "creak");
    }
    // Sets each hearing field to the opposite of what the zone should write, so a missing write
    // shows. The values 3 and true in timerSearch and resetSafeTimer are markers that must come
    // through unchanged.
    void heardFrom(bool searching) {
        enemy->vexaHearObject = false;
        enemy->startTimerSearch = searching;
        enemy->VexaSearching = searching;
        enemy->timerSearch = 3;
        enemy->resetSafeTimer = true;
        hear->onTriggerEnter(*playerCollider);
    }
};

TEST(NoiseZone, ThreeCasesOfTheNoiseTarget) {
    struct Case {
        const char* name;
        bool current, old;
        bool newTarget, oldAfter, sound;
    };
    // Read in order, the rows cover the states of the target pair: none, current only, old only.
    // The zone finds targets by name, so bare objects with the right names are enough to set up
    // each state.
    const Case cases[] = {
        {"no target yet: one is placed", false, false, true, false, true},
        {"a current target: it turns old and a new one is placed", true, false, true, true, true},
        {"only an old target: it is removed, nothing placed, no sound", false, true, false, false,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ZoneRig rig;
        engine::World& w = *rig.world;
        if (c.current) {
            w.createObject(game::kNoiseTarget);
        }
        if (c.old) {
            w.createObject(game::kOldNoiseTarget);
        }
        rig.heardFrom(true);
        // The hearing fields are written in every case; the give-up timer and the search count
        // are this zone's to leave alone.
        EXPECT_TRUE(rig.enemy->vexaHearObject);
        EXPECT_FALSE(rig.enemy->startTimerSearch);
        EXPECT_FALSE(rig.enemy->VexaSearching);
        EXPECT_FLOAT_EQ(rig.enemy->timerSearch, 3);
        EXPECT_TRUE(rig.enemy->resetSafeTimer);

        GameObject* placed = w.find(game::kNoiseTarget);
        ASSERT_EQ(placed != nullptr, c.newTarget);
        if (placed) {
            // In the row with a current target this also tells the new object from the seeded one,
            // which was never moved to the zone.
            EXPECT_LT(glm::distance(placed->transform().position(), Vec3(3, 0, 4)), 1e-5f);
        }
        EXPECT_EQ(w.find(game::kOldNoiseTarget) != nullptr, c.oldAfter);
        // The sound is counted only after a further frame, giving the audio service a chance to
        // pass the play on to the backend.
        rig.world->frame(engine::Time::kFixedDeltaTime);
        EXPECT_EQ(rig.creaks(), c.sound ? 1u : 0u);
    }
}

TEST(NoiseZone, OnlyThePlayerIsHeard) {
    ZoneRig rig;
    rig.hear->onTriggerEnter(*rig.otherCollider);
    EXPECT_FALSE(rig.enemy->vexaHearObject);
    EXPECT_EQ(rig.world->find(game::kNoiseTarget), nullptr);
}

TEST(SenseZones, TriggerTable) {
    ZoneRig rig;
    engine::World& w = *rig.world;
    GameObject& zone = w.createObject("Zones");
    auto& see = zone.addComponent<game::vexaSeePlayerTrigger>();
    see.vexa = rig.enemy->gameObject().handle();
    auto& car = zone.addComponent<game::vexaStandCarTrigger>();
    car.vexa = rig.enemy->gameObject().handle();
    auto& geyes = zone.addComponent<game::turnOffGeyes>();
    EnemyAIVexa& e = *rig.enemy;
    engine::Collider& player = *rig.playerCollider;
    engine::Collider& vexa = *rig.otherCollider;

    // The see zone: only a close enemy is made to see, on stay and on leaving; never cleared.
    see.onTriggerStay(player);
    EXPECT_FALSE(e.seePlayer);
    e.playerNearVexa = true;
    see.onTriggerStay(vexa);
    EXPECT_FALSE(e.seePlayer);
    see.onTriggerStay(player);
    EXPECT_TRUE(e.seePlayer);
    // Cleared by hand so that the write made on leaving can be told from the earlier one made on
    // staying.
    e.seePlayer = false;
    see.onTriggerExit(player);
    EXPECT_TRUE(e.seePlayer);

    // The car zone follows the enemy's own collider.
    car.onTriggerStay(player);
    EXPECT_FALSE(e.vexaStandBesideCar);
    car.onTriggerStay(vexa);
    EXPECT_TRUE(e.vexaStandBesideCar);
    // The player leaving must not reset the flag while the enemy is still beside the car.
    car.onTriggerExit(player);
    EXPECT_TRUE(e.vexaStandBesideCar);
    car.onTriggerExit(vexa);
    EXPECT_FALSE(e.vexaStandBesideCar);

    // The attic zone records the player.
    geyes.onTriggerEnter(vexa);
    EXPECT_FALSE(geyes.Onvinden);
    geyes.onTriggerEnter(player);
    EXPECT_TRUE(geyes.Onvinden);
    geyes.onTriggerExit(player);
    EXPECT_FALSE(geyes.Onvinden);
}

TEST(NoiseZone, APlayerWalkingInIsHeardOncePerEntry) {
    // Real trigger events: a kinematic body tagged "Player" moved into the zone's volume.
    ZoneRig rig;
    engine::World& w = *rig.world;
    GameObject& zone = rig.hear->gameObject();
    auto& volume = zone.addComponent<engine::BoxCollider>();
    volume.isTrigger = true;
    // Centred on the zone at (3, 0, 4), the volume spans z 3 to 5, so the walker at z -5 is
    // clearly outside and at z 4 fully inside.
    volume.size = {2, 2, 2};
    GameObject& walker = w.createObject("Walker");
    walker.setTag("Player");
    // A kinematic body stays where the test puts it, with no gravity pulling it out of the volume,
    // yet still raises trigger events.
    walker.addComponent<engine::Rigidbody>().isKinematic = true;
    walker.addComponent<engine::BoxCollider>().size = {0.5f, 0.5f, 0.5f};
    walker.transform().setPosition({3, 0, -5});
    auto step = [&] { w.frame(engine::Time::kFixedDeltaTime); };
    // One step outside first, so that the move to z 4 is a real entry.
    step();
    walker.transform().setPosition({3, 0, 4});
    for (int i = 0; i < 10; ++i) {
        step(); // stays inside: heard once
    }
    EXPECT_TRUE(rig.enemy->vexaHearObject);
    EXPECT_EQ(rig.creaks(), 1u);
    // Leaving and coming back need steps of their own; without them the physics would see no
    // change and raise no second entry.
    walker.transform().setPosition({3, 0, -5});
    step();
    step();
    walker.transform().setPosition({3, 0, 4});
    step();
    step();
    EXPECT_EQ(rig.creaks(), 2u);
    // The second entry found the target of the first one and turned it old, the same path as the
    // second row of the noise target table.
    EXPECT_NE(w.find(game::kOldNoiseTarget), nullptr);
}

} // namespace

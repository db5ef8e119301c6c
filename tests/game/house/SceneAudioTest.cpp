// What the house plays, heard through the recording audio backend on the shipped "Scene": the
// night ambience and the music from the start, the hunt music once the enemy chases the player,
// a falling painting and a bear trap's snap.
#include <gtest/gtest.h>

#include "app/Runtime.h"
#include "engine/anim/Animation.h"
#include "engine/audio/AudioService.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/settings/Settings.h"
#include "game/enemies/EnemyAIVexa.h"
#include "game/house/BearTrap.h"
#include "game/house/NoiseMakers.h"
#include "tests/game/common/AwakeHouse.h"

using namespace engine;
using namespace game;

namespace {

constexpr double kFrame = 0.02;

struct SceneAudio : ::testing::Test {
    std::unique_ptr<World> world;

    void SetUp() override { world = game_test::awakeHouse(1, {}, kFrame); }
    AudioSource& source(const char* path) {
        return *world->findByPath(path)->getComponent<AudioSource>();
    }
    size_t plays(const std::string& clip) {
        return world->service<AudioService>().backendAs<NullAudioBackend>()->count(
            AudioEvent::Kind::Play, clip);
    }
    void run(double seconds, const std::function<void()>& each = {}) {
        for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5); ++i) {
            if (each) {
                each();
            }
            world->frame(kFrame);
        }
    }
};

} // namespace

TEST_F(SceneAudio, TheNightTheMusicTheHuntTheFallAndTheTrapAreHeard) {
    run(1);
    AudioSource& night = source("Atmosphere/NightSound");
    AudioSource& music = source("Atmosphere/Music");
    AudioSource& hunt = source("Atmosphere/HuntMusic");
    EXPECT_TRUE(night.isPlaying());
    EXPECT_GT(night.volume, 0);
    EXPECT_EQ(plays("nightAmbience"), 1u);
    EXPECT_TRUE(music.isPlaying());
    EXPECT_EQ(plays("music_calm"), 1u);
    EXPECT_FALSE(hunt.isPlaying());

    // She sees the player and chases: the hunt music comes up, the music goes down.
    auto& enemy = *world->findByPath("VexaParent")->getComponent<EnemyAIVexa>();
    run(2, [&] { enemy.seePlayer = true; });
    ASSERT_TRUE(enemy.huntPlayer);
    EXPECT_TRUE(hunt.isPlaying());
    EXPECT_EQ(plays("music_chase"), 1u);
    EXPECT_GT(hunt.volume, 0.3f);
    EXPECT_LT(music.volume, 0.3f);

    // The painting knocked off the bedroom wall lands with its sound.
    const size_t falls = plays("fallingObject");
    world->findByPath("Player")->transform().setPosition({3.4f, 5.15f, 15.3f});
    run(1.5);
    EXPECT_EQ(plays("fallingObject"), falls + 1);

    // A trap shot where it lies snaps with its sound.
    auto& trap =
        world->instantiate(*world->findTemplate("BearTrap"), {20, 0.05f, 25}, Quat(1, 0, 0, 0));
    run(0.1);
    trap.getComponent<BearTrap>()->beartrapShot = true;
    run(0.1);
    EXPECT_EQ(plays("bearTrapSnap"), 1u);
}

// Any item the player lets fall lands with a sound the enemy hears.
TEST_F(SceneAudio, ADroppedItemIsHeardWhereItLands) {
    auto& enemy = *world->findByPath("VexaParent")->getComponent<EnemyAIVexa>();
    enemy.setEnabled(false);
    run(0.1);
    world->instantiate(*world->findTemplate("newHammare"), {3.0f, 4.6f, 14.0f}, Quat(1, 0, 0, 0));
    run(1.5);
    EXPECT_EQ(plays("drop"), 1u);
    EXPECT_TRUE(enemy.vexaHearObject);
    EXPECT_NE(world->find("TempNavObjects(Clone)"), nullptr);
}

// Each rickety thing of the house falls when the player comes up to it and is heard landing.
TEST_F(SceneAudio, EachNoisyObjectFallsWhenThePlayerWalksUpAndIsHeard) {
    auto& enemy = *world->findByPath("VexaParent")->getComponent<EnemyAIVexa>();
    enemy.setEnabled(false);
    auto& player = *world->findByPath("Player");
    // The plates and the bedroom lamp stand at the edge of their table and nightstand, so that
    // they reach the floor (a landing on furniture is not heard).
    const char* objects[] = {"LampaVR",      "TavlaVR",         "RumBVTavla", "TavlaSR3",
                             "TavlaKitchen", "LjusstakeCellar", "TavlaSR1",   "Tallrik1",
                             "Tallrik2",     "Tallrik3",        "LampaSR2"};
    for (const char* name : objects) {
        SCOPED_TRACE(name);
        GameObject* knock = world->findByPath("NoisyObjects/" + std::string(name) + "Knock");
        ASSERT_NE(knock, nullptr);
        enemy.vexaHearObject = false;
        const auto& backend = *world->service<AudioService>().backendAs<NullAudioBackend>();
        const size_t before = backend.count(AudioEvent::Kind::Play);
        // The player walking into the knock volume (without standing where the thing falls).
        knock->getComponent<skullTrigger>()->onTriggerEnter(*player.getComponent<Collider>());
        run(2.5);
        EXPECT_TRUE(enemy.vexaHearObject);
        EXPECT_GT(backend.count(AudioEvent::Kind::Play), before);
    }
    EXPECT_EQ(plays("plateSmash"), 3u);
}

// The sounds our scene binds to what the player does: the record player and the generator when
// the player comes up to them, the blade's swing as it falls, the figure's cries and the music
// box that stops when the player comes near the figure, and the well's landing armed by its
// cross-fade volume.
TEST_F(SceneAudio, TheRecordTheGeneratorTheBladeTheFigureAndTheWellAreHeard) {
    auto& enemy = *world->findByPath("VexaParent")->getComponent<EnemyAIVexa>();
    enemy.setEnabled(false);
    run(0.1);
    Collider& player = *world->findByPath("Player")->getComponent<Collider>();
    const auto enter = [&](const char* path) {
        for (auto& c : world->findByPath(path)->components()) {
            c->onTriggerEnter(player);
        }
    };
    enter("RecordPlayer/PlayTrigger");
    EXPECT_EQ(plays("recordScary"), 1u);
    enter("RecordPlayer/PlayTrigger");
    EXPECT_EQ(plays("recordScary"), 2u); // every time the player comes up to it

    enter("Atmosphere/GeneratorCue");
    EXPECT_EQ(plays("generatorStart"), 1u);
    run(2.1);
    EXPECT_TRUE(source("Garage/Generator").isPlaying());
    enter("Atmosphere/GeneratorCue");
    EXPECT_EQ(plays("generatorStart"), 1u); // it starts once

    world->findByPath("AtticNorth/Guillotine/Giljotin")
        ->getComponent<Animation>()
        ->play("giljotinOn");
    run(0.6);
    EXPECT_EQ(plays("swordSwing"), 1u);

    AudioSource& box = source("Nursery/MusicBox");
    EXPECT_TRUE(box.isPlaying());
    EXPECT_EQ(box.clip.name, "musicBox");
    world->findByPath("Nursery/Orlith")->setActive(true);
    run(0.1);
    enter("Nursery/Orlith/CryCue");
    EXPECT_EQ(plays("painGrunt"), 1u);
    EXPECT_FALSE(box.isPlaying());
    enter("Nursery/Orlith/TouchCue");
    EXPECT_EQ(plays("dieGroan"), 1u);

    // Falling into the well: the ambience turns, and the landing sound is armed again.
    GameObject& landing = *world->findByPath("Well/WellLandingSound");
    landing.setActive(false);
    enter("Well/WellLanding");
    EXPECT_TRUE(landing.activeSelf());
}

// The sauna bar lowered behind the enemy carries its barrier plank across the doorway; the enemy
// walking out through it knocks the plank off, and she no longer counts the bar as down.
TEST_F(SceneAudio, TheEnemyWalkingOutOfTheBarredSaunaKnocksTheBarrierPlankOff) {
    auto& vexa = *world->findByPath("VexaParent");
    auto& enemy = *vexa.getComponent<EnemyAIVexa>();
    enemy.setEnabled(false);
    vexa.getComponent<NavMeshAgent>()->setEnabled(false);
    world->findByPath("Laundry/Sauna/BastuBom")->getComponent<Animation>()->play("BastuBomNer");
    run(1);
    enemy.bastuBomNere = true;
    GameObject& plank = *world->findByPath("Laundry/Sauna/BastuBom/BomPlanka");
    const Handle<GameObject> kept = plank.handle();
    ASSERT_TRUE(plank.getComponent<Rigidbody>()->isKinematic);
    // Out of the sauna through its doorway, across the bar.
    for (float x = 21.2f; x > 18.6f; x -= 0.04f) {
        vexa.transform().setPosition({x, -3.7f, 7.0f});
        world->frame(kFrame);
    }
    EXPECT_FALSE(enemy.bastuBomNere);
    EXPECT_EQ(plays("plankOff"), 1u);
    ASSERT_TRUE(kept.get());
    EXPECT_FALSE(kept->getComponent<Rigidbody>()->isKinematic);
    run(10.5);
    EXPECT_FALSE(kept.get()) << "gone 10 seconds later";
    EXPECT_NE(world->findByPath("Laundry/Sauna/BastuBom"), nullptr) << "the bar itself stays";
}

// With the bar up the enemy walks in and out of the sauna and leaves the plank where it is.
TEST_F(SceneAudio, ThePlankOnARaisedBarIsNotInHerWay) {
    auto& vexa = *world->findByPath("VexaParent");
    auto& enemy = *vexa.getComponent<EnemyAIVexa>();
    enemy.setEnabled(false);
    vexa.getComponent<NavMeshAgent>()->setEnabled(false);
    run(0.1);
    for (float z : {6.75f, 7.0f, 7.3f}) {
        for (float x = 18.6f; x < 21.2f; x += 0.04f) {
            vexa.transform().setPosition({x, -3.7f, z});
            world->frame(kFrame);
        }
    }
    EXPECT_EQ(plays("plankOff"), 0u);
    EXPECT_TRUE(world->findByPath("Laundry/Sauna/BastuBom/BomPlanka")
                    ->getComponent<Rigidbody>()
                    ->isKinematic);
}

// Knocked down, the enemy groans a second after she falls.
TEST_F(SceneAudio, TheFallenEnemyGroansASecondLater) {
    run(0.1);
    world->instantiate(*world->findTemplate("VexaRagdoll"), {20, 0.1f, 25}, Quat(1, 0, 0, 0));
    run(0.9);
    EXPECT_EQ(plays("vexaGroan"), 0u);
    run(0.2);
    EXPECT_EQ(plays("vexaGroan"), 1u);
}

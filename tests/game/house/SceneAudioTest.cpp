// What the house plays, heard through the recording audio backend on the shipped "Scene": the
// night ambience and the music from the start, the hunt music once the enemy chases the player,
// a falling painting and a bear trap's snap.
#include <gtest/gtest.h>

#include "app/Runtime.h"
#include "engine/audio/AudioService.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/settings/Settings.h"
#include "game/enemies/EnemyAIVexa.h"
#include "game/house/BearTrap.h"
#include "game/house/NoiseMakers.h"

using namespace engine;
using namespace game;

namespace {

constexpr double kFrame = 0.02;

struct SceneAudio : ::testing::Test {
    std::unique_ptr<World> world = vexa::makeWorld({vexa::defaultAssetRoot(), 1, true, nullptr});

    void SetUp() override {
        world->log().setStderrEnabled(false);
        auto& s = world->addService<MemorySettings>();
        world->exposeServiceAs<Settings>(s);
        std::vector<std::string> errors;
        ASSERT_TRUE(world->loadSceneNow("Scene", &errors)) << errors.front();
    }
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
    const char* objects[] = {"LampaVR",      "TavlaVR",         "RumBVTavla", "TavlaSR3",
                             "TavlaKitchen", "LjusstakeCellar", "TavlaSR1"};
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
}

// The window passage on a small rig (data/WindowRig.json): the climb out and in with its timing,
// the two window zones, the landing zone that fires once and the reset floor that fires always.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "app/Runtime.h"
#include "engine/anim/Animation.h"
#include "engine/audio/AudioService.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/World.h"
#include "game/enemies/EnemyAIVexa.h"
#include "game/house/backgroundSound.h"
#include "game/house/openDoors.h"
#include "game/player/FloorZones.h"
#include "game/player/WindowPassage.h"

using namespace engine;

namespace {

struct WindowRig {
    std::unique_ptr<World> world = vexa::makeWorld({VEXA_ASSETS, 1, true, nullptr});
    std::unique_ptr<LogCapture> log;

    WindowRig() {
        world->log().setStderrEnabled(false);
        log = std::make_unique<LogCapture>(world->log());
        SceneLoader loader(*world);
        std::vector<GameObject*> staged;
        const auto errors =
            loader.stageFile(std::string(VEXA_PLAYER_TEST_DATA) + "/WindowRig.json", staged);
        if (!errors.empty()) {
            throw std::runtime_error(errors.front());
        }
        world->commitStaged(staged);
        frame();
    }
    ~WindowRig() {
        for (const auto& line : log->lines()) {
            if (line.level == LogLevel::Error) {
                ADD_FAILURE() << "logged: " << line.text;
            }
        }
    }
    GameObject& at(const std::string& path) {
        GameObject* o = world->findByPath(path);
        if (!o) {
            throw std::runtime_error("no object " + path);
        }
        return *o;
    }
    template <class T> T& get(const std::string& path) { return *at(path).getComponent<T>(); }
    game::PlayerWindowController& passage() { return get<game::PlayerWindowController>("Passage"); }
    game::openDoors& use() { return get<game::openDoors>("UseRay"); }
    GameObject& player() { return at("Player"); }
    // Frames of 10 ms up to `seconds` after the last call.
    void run(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds / 0.01 + 0.5); ++i) {
            frame();
        }
    }
    void frame() { world->frame(0.01); }
    size_t plays(const std::string& clip) {
        return world->service<AudioService>().backendAs<NullAudioBackend>()->count(
            AudioEvent::Kind::Play, clip);
    }
    // Puts the player's capsule at `p` and lets a physics step see it there.
    void standAt(Vec3 p) {
        player().transform().setPosition(p);
        run(0.04);
    }
};

TEST(WindowPassage, TheClimbHidesThePlayerAndPutsThemOnTheOtherSideOnTime) {
    struct Case {
        const char* name;
        bool out;
        double time;        // until the player stands on the other side
        const char* camera; // the climbing camera and its clip
        const char* clip;
        const char* down; // the ambience faded down, and up
        const char* up;
        Vec3 at;
        float forwardZ; // where the player faces: -1 is yaw -180, 1 is yaw 0
    };
    const Case cases[] = {
        {"out", true, 2.1, "CamIndoor", "CamInToOut", "SoundOut", "SoundIn", {4, 1.45f, 17.4f}, -1},
        {"in",
         false,
         1.75,
         "CamOutdoor",
         "CamOutToIn",
         "SoundIn",
         "SoundOut",
         {4, 1.45f, 14.8f},
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WindowRig rig;
        auto& enemy = rig.get<game::EnemyAIVexa>("Vexa");
        enemy.seePlayer = true;
        const Vec3 before = rig.player().transform().position();
        c.out ? rig.passage().jumpOut() : rig.passage().jumpIn();

        EXPECT_FALSE(enemy.seePlayer);
        EXPECT_FALSE(rig.player().activeSelf());
        EXPECT_TRUE(rig.at(c.camera).activeSelf());
        EXPECT_TRUE(rig.at("HoleCollider").activeSelf());
        EXPECT_TRUE(rig.get<Animation>("Window").isPlaying("WindowOpenClose"));
        EXPECT_TRUE(rig.get<Animation>(c.camera).isPlaying(c.clip));
        EXPECT_TRUE(rig.get<game::backgroundSound>(c.down).fadeDown);
        EXPECT_TRUE(rig.get<game::backgroundSound>(c.up).fadeUp);

        rig.run(c.time - 0.01);
        EXPECT_FALSE(rig.player().activeSelf()) << "a frame before the time";
        EXPECT_EQ(rig.player().transform().position(), before);
        EXPECT_TRUE(rig.at(c.camera).activeSelf());
        EXPECT_FALSE(rig.at("CrouchButton").activeSelf());

        rig.run(0.01);
        EXPECT_TRUE(rig.player().activeSelf());
        EXPECT_NEAR(glm::distance(rig.player().transform().position(), c.at), 0, 1e-3);
        EXPECT_NEAR(rig.player().transform().forward().z, c.forwardZ, 1e-4);
        EXPECT_FALSE(rig.at(c.camera).activeSelf());
        EXPECT_TRUE(rig.at("CrouchButton").activeSelf());
        EXPECT_FALSE(rig.at("HoleCollider").activeSelf());
    }
}

TEST(WindowPassage, ASecondCallDuringAClimbStartsASecondOneThatLandsOnItsOwnTime) {
    WindowRig rig;
    GameObject& player = rig.player();
    rig.passage().jumpOut();
    rig.run(1.0);
    rig.passage().jumpIn(); // while the climb out runs
    rig.run(1.1);           // 2.1 s after the first call: out
    EXPECT_NEAR(player.transform().position().z, 17.4f, 1e-3);
    EXPECT_TRUE(player.activeSelf());
    rig.run(0.65); // 1.75 s after the second: in
    EXPECT_NEAR(player.transform().position().z, 14.8f, 1e-3);

    // Two climbs out: the player, moved away in between, is put outside again by the second.
    rig.passage().jumpOut();
    rig.run(1.0);
    rig.passage().jumpOut();
    rig.run(1.1);
    EXPECT_NEAR(player.transform().position().z, 17.4f, 1e-3);
    player.transform().setPosition({0, 1.45f, -4});
    rig.run(0.99);
    EXPECT_NEAR(player.transform().position().z, -4, 1e-3);
    rig.run(0.01);
    EXPECT_NEAR(player.transform().position().z, 17.4f, 1e-3);
}

TEST(WindowPassage, EachZoneTellsTheUseRayWhileThePlayerStandsInIt) {
    struct Case {
        const char* zone;
        Vec3 inside;
        bool game::openDoors::*flag;
        bool game::openDoors::*other;
    };
    const Case cases[] = {
        {"OutZone", {0, 1.45f, 0}, &game::openDoors::canJumpOut, &game::openDoors::canJumpIn},
        {"InZone", {0, 1.45f, 4}, &game::openDoors::canJumpIn, &game::openDoors::canJumpOut},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.zone);
        WindowRig rig;
        rig.standAt(c.inside);
        EXPECT_TRUE(rig.use().*c.flag);
        EXPECT_FALSE(rig.use().*c.other);
        rig.standAt({0, 1.45f, -4});
        EXPECT_FALSE(rig.use().*c.flag);

        // Only the player counts: the same capsule under another tag is let by.
        rig.player().setTag("Untagged");
        rig.standAt(c.inside);
        EXPECT_FALSE(rig.use().*c.flag);
    }
}

TEST(LandingZone, PlaysItsSoundOnTheFirstEntryOnlyUntilItIsArmedAgain) {
    WindowRig rig;
    GameObject& zone = rig.at("Landing");
    rig.standAt({8, 1.45f, 0});
    EXPECT_EQ(rig.plays("splash"), 1u);
    EXPECT_FALSE(zone.activeSelf());
    rig.standAt({0, 1.45f, -4});
    rig.standAt({8, 1.45f, 0});
    EXPECT_EQ(rig.plays("splash"), 1u) << "the zone is off after it fired";

    // Switched on again around the player (what the volume above it does), it fires again.
    zone.setActive(true);
    rig.run(0.04);
    EXPECT_EQ(rig.plays("splash"), 2u);
    EXPECT_FALSE(zone.activeSelf());
}

TEST(ResetFloor, PutsThePlayerBackAndTurnsTheAmbienceOnEveryContact) {
    WindowRig rig;
    auto& down = rig.get<AudioSource>("SoundOut"); // at its full level
    auto& up = rig.get<AudioSource>("SoundIn");    // silent
    for (int contact = 0; contact < 2; ++contact) {
        SCOPED_TRACE(contact);
        down.volume = game::backgroundSound::kFullVolume;
        up.volume = 0;
        rig.standAt({-8, 1.45f, 0});
        EXPECT_NEAR(glm::distance(rig.player().transform().position(), Vec3(0, 1.45f, -8)), 0,
                    1e-3);
        EXPECT_LT(down.volume, game::backgroundSound::kFullVolume);
        EXPECT_GT(up.volume, 0);
    }
    // Another volume is no reset floor.
    rig.at("Catch").setTag("Untagged");
    rig.standAt({-8, 1.45f, 0});
    EXPECT_NEAR(rig.player().transform().position().x, -8, 1e-3);
}

} // namespace

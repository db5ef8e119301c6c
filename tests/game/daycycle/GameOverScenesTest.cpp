// The game-over scenes on the shipped house, reached as a player reaches them: the last day ends
// in a death, the next day finds the days out, and the scene stored for this game plays in its
// staging until the way back to the menu.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/Runtime.h"
#include "engine/core/World.h"
#include "engine/settings/Settings.h"
#include "game/common/SettingsKeys.h"
#include "game/daycycle/playerCaught.h"
#include "game/daycycle/startNewDay.h"
#include "tests/game/common/WakeUp.h"

namespace {

namespace keys = game::keys;

struct Played {
    int storedBefore = -1; // "DiffGOsceneData" in the frame the scene started
    double seconds = 0;    // from the start of the scene to the way back to the menu
    bool stagingShown = false;
    bool reachedMenu = false;
};

// Day 5 ends in a death; the new day finds the days out and starts the game-over scene.
Played playTheLastDay(int difficulty, int stored, const char* staging) {
    std::unique_ptr<engine::World> world = vexa::makeWorld({VEXA_ASSETS, 3, true, nullptr});
    world->log().setStderrEnabled(false);
    auto& settings = world->addService<engine::MemorySettings>();
    world->exposeServiceAs<engine::Settings>(settings);
    settings.setInt(keys::DiffData, difficulty);
    settings.setInt(keys::DiffGOsceneData, stored);
    std::vector<std::string> errors;
    EXPECT_TRUE(world->loadSceneNow("Scene", &errors)) << (errors.empty() ? "" : errors.front());
    EXPECT_TRUE(game_test::wakeUp(*world, 0.02));
    world->findByPath("VexaParent")->transform().setPosition({20, -3.7, 5});
    auto& days = *world->findByPath("GameController")->getComponent<game::startNewDay>();
    days.daysCounter = 5;
    settings.setInt(keys::PlayOnline, 0);
    world->findByPath("Player")->getComponent<game::playerCaught>()->explodingPlayer = true;

    Played p;
    const double dt = 0.02;
    double started = -1;
    for (double t = 0; t < 80 && world->sceneName() == "Scene"; t += dt) {
        world->frame(dt);
        const double now = world->time().time;
        if (started < 0 && days.daysCounter == 6) {
            started = now;
            p.storedBefore = settings.getInt(keys::DiffGOsceneData);
        }
        if (started >= 0 && staging && now - started > 1 && now - started < 2) {
            const engine::GameObject* o = world->findByPath(staging);
            p.stagingShown = p.stagingShown || (o && o->activeInHierarchy());
        }
        if (started >= 0 && p.seconds == 0 && settings.getInt(keys::PlayOnline) == 1) {
            p.seconds = now - started;
        }
    }
    for (int i = 0; i < 5 && world->sceneName() != "Menu"; ++i) {
        world->frame(dt);
    }
    p.reachedMenu = world->sceneName() == "Menu";
    return p;
}

TEST(GameOverScenes, EachPlaysInItsStagingForItsTimeAndTheNextIsStoredFirst) {
    struct Row {
        const char* what;
        int difficulty, stored, next;
        const char* staging;
        double seconds;
    };
    const Row rows[] = {
        // Its steps add up to 25.9 s.
        {"scene 1, the enemy over the bed", 1, 3, 0, "EndScene1", 25.9},
        {"scene 2, the guillotine", 1, 2, 3, "EndScene2", 22.5},
        {"scene 3, the car", 1, 1, 2, "PlayerendScene3", 30.5},
        {"scene 4, the pit", 1, 0, 1, "GameOverScene4", 35},
        // Practice has no staging and leaves the rotation alone.
        {"practice", 4, 2, 2, nullptr, 7},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        const Played p = playTheLastDay(r.difficulty, r.stored, r.staging);
        EXPECT_EQ(p.storedBefore, r.next);
        EXPECT_NEAR(p.seconds, r.seconds, 0.05);
        if (r.staging) {
            EXPECT_TRUE(p.stagingShown);
        }
        EXPECT_TRUE(p.reachedMenu);
    }
}

} // namespace

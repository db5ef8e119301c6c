#pragma once
// A square room with the real enemy actor (assets/scenes/actors/vexa.json), a player far away,
// sixteen waypoints on a grid and a game controller carrying the enemy's services, loaded into a
// full headless world with a navigation mesh baked from the room's floor.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/Runtime.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/World.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/Navigation.h"
#include "engine/nav/SceneGeometry.h"
#include "engine/settings/Settings.h"
#include "game/enemies/EnemyAIVexa.h"
#include "tests/game/common/WakeUp.h"

namespace enemytest {

inline std::string roomFile() {
    return std::string(ENEMY_TEST_DATA) + "/EnemyRoom.json";
}

// One bake for the whole test program: every room has the same floor.
inline const engine::NavMeshBake& roomBake(const engine::World& world) {
    static const engine::NavMeshBake bake = [&] {
        std::string error;
        auto b = engine::bakeWorld(world, engine::NavBakeSettings{}, error);
        if (!b) {
            throw std::runtime_error("room bake failed: " + error);
        }
        return *b;
    }();
    return bake;
}

class Room {
public:
    explicit Room(int difficulty = 0, int nightmare = 0, uint64_t seed = 7) {
        vexa::RuntimeOptions options;
        options.assets = vexa::defaultAssetRoot();
        options.seed = seed;
        world = vexa::makeWorld(options);
        world->log().setStderrEnabled(false);
        auto& s = world->addService<engine::MemorySettings>();
        world->exposeServiceAs<engine::Settings>(s);
        s.setInt("DiffData", difficulty);
        s.setInt("NightMareOnOff", nightmare);

        std::vector<engine::GameObject*> staged;
        const auto errors = engine::SceneLoader(*world).stageFile(roomFile(), staged);
        if (!errors.empty()) {
            world->discardStaged(staged);
            throw std::runtime_error("room did not load: " + errors.front());
        }
        world->commitStaged(staged);
        game_test::upAsAfterTheWakeUp(*world);
        // The player stands in the room, far from the enemy (its own spawn is upstairs in the
        // house, and a fall from there would end the day).
        world->findByPath("Player")->transform().setPosition({-22, 0, -22});
        std::string error;
        if (!world->service<engine::Navigation>().useBake(roomBake(*world), error)) {
            throw std::runtime_error("room bake refused: " + error);
        }
        enemy = world->find("VexaParent")->getComponent<game::EnemyAIVexa>();
        frame(); // every object starts
    }

    engine::World& w() { return *world; }
    game::EnemyAIVexa& vexa() { return *enemy; }
    engine::NavMeshAgent& agent() { return *enemy->navComponent; }
    engine::GameObject& object(const std::string& name) {
        engine::GameObject* o = world->find(name);
        if (!o) {
            throw std::runtime_error("no object " + name);
        }
        return *o;
    }
    std::string targetName() {
        const engine::Transform* t = enemy->target.get();
        return t ? t->gameObject().name() : std::string("<none>");
    }

    // One frame of exactly one physics step.
    void frame() { world->frame(engine::Time::kFixedDeltaTime); }
    void run(double seconds) {
        const auto steps = static_cast<long>(seconds / engine::Time::kFixedDeltaTime + 0.5);
        for (long i = 0; i < steps; ++i) {
            frame();
        }
    }
    // Runs until `done` holds or `limit` seconds pass; the seconds it took, or -1.
    template <class F> double runUntil(F done, double limit) {
        const double start = world->time().time;
        while (world->time().time - start < limit) {
            frame();
            if (done()) {
                return world->time().time - start;
            }
        }
        return -1;
    }

    std::unique_ptr<engine::World> world;
    game::EnemyAIVexa* enemy = nullptr;
};

} // namespace enemytest

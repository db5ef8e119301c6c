#pragma once
// A square room with the real enemy actor (assets/scenes/actors/vexa.json), a player far away,
// sixteen waypoints on a grid and a game controller carrying the enemy's services, loaded into a
// full headless world with a navigation mesh baked from the room's floor.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/nav/NavMeshAgent.h"
#include "game/enemies/EnemyAIVexa.h"
#include "tests/game/common/WakeUp.h"
#include "tests/game/enemies/BakedRoom.h"

namespace enemytest {

inline std::string roomFile() {
    return std::string(ENEMY_TEST_DATA) + "/EnemyRoom.json";
}

class Room : public BakedRoom {
public:
    explicit Room(int difficulty = 0, int nightmare = 0, uint64_t seed = 7)
        : BakedRoom(roomFile(), seed, {{"DiffData", difficulty}, {"NightMareOnOff", nightmare}}) {
        game_test::upAsAfterTheWakeUp(*world);
        // The player stands in the room, far from the enemy (its own spawn is upstairs in the
        // house, and a fall from there would end the day).
        world->findByPath("Player")->transform().setPosition({-22, 0, -22});
        useBake();
        enemy = world->find("VexaParent")->getComponent<game::EnemyAIVexa>();
        frame(); // every object starts
    }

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

    game::EnemyAIVexa* enemy = nullptr;
};

} // namespace enemytest

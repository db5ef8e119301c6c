#pragma once
// A flat floor with the real chasing figure (assets/scenes/actors/chaser.json), the nineteen
// waypoints it wanders between, a bare "Player" body it can see with its view ray and a closed
// old door kept switched off until a test needs it, in a full headless world with a navigation
// mesh baked from the floor.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "game/enemies/AIfollow.h"
#include "tests/game/enemies/BakedRoom.h"

namespace chasertest {

inline std::string roomFile() {
    return std::string(ENEMY_TEST_DATA) + "/ChaserRoom.json";
}

class ChaserRoom : public enemytest::BakedRoom {
public:
    explicit ChaserRoom(uint64_t seed = 7) : BakedRoom(roomFile(), seed) {
        useBake();
        chaser = world->find("NOS")->getComponent<game::AIfollow>();
        frame(); // every object starts
    }

    game::AIfollow& nos() { return *chaser; }
    engine::NavMeshAgent& agent() { return *chaser->navComponent; }
    engine::GameObject& object(const std::string& path) {
        engine::GameObject* o = world->findByPath(path);
        if (!o) {
            throw std::runtime_error("no object " + path);
        }
        return *o;
    }
    engine::Vec3 position() { return chaser->transform().position(); }
    std::string targetName() {
        const engine::Transform* t = chaser->target.get();
        return t ? t->gameObject().name() : "";
    }
    // The player `metres` ahead of the figure, on the floor; `seen` leaves its body on for the
    // view ray.
    void playerAhead(float metres, bool seen) {
        engine::Transform& t = chaser->transform();
        engine::Vec3 ahead = t.forward();
        ahead.y = 0;
        object("Player").transform().setPosition(t.position() + glm::normalize(ahead) * metres);
        object("Player").getComponent<engine::Collider>()->setEnabled(seen);
    }
    // What the bats' trigger does to the figure.
    void setOnTheTrail() {
        chaser->seePlayer = true;
        chaser->FollowPlayer = true;
    }

private:
    game::AIfollow* chaser = nullptr;
};

} // namespace chasertest

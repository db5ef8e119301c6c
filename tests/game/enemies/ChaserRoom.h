#pragma once
// A flat floor with the real chasing figure (assets/scenes/actors/chaser.json), the nineteen
// waypoints it wanders between, a bare "Player" body it can see with its view ray and a closed
// old door kept switched off until a test needs it, in a full headless world with a navigation
// mesh baked from the floor.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "app/Runtime.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/World.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/Navigation.h"
#include "engine/nav/SceneGeometry.h"
#include "engine/physics/Collider.h"
#include "engine/settings/Settings.h"
#include "game/enemies/AIfollow.h"

namespace chasertest {

inline std::string roomFile() {
    return std::string(ENEMY_TEST_DATA) + "/ChaserRoom.json";
}

inline const engine::NavMeshBake& roomBake(const engine::World& world) {
    static const engine::NavMeshBake bake = [&] {
        std::string error;
        auto b = engine::bakeWorld(world, engine::NavBakeSettings{}, error);
        if (!b) {
            throw std::runtime_error("chaser room bake failed: " + error);
        }
        return *b;
    }();
    return bake;
}

class ChaserRoom {
public:
    explicit ChaserRoom(uint64_t seed = 7) {
        vexa::RuntimeOptions options;
        options.assets = vexa::defaultAssetRoot();
        options.seed = seed;
        world = vexa::makeWorld(options);
        world->log().setStderrEnabled(false);
        auto& s = world->addService<engine::MemorySettings>();
        world->exposeServiceAs<engine::Settings>(s);
        std::vector<engine::GameObject*> staged;
        const auto errors = engine::SceneLoader(*world).stageFile(roomFile(), staged);
        if (!errors.empty()) {
            world->discardStaged(staged);
            throw std::runtime_error("chaser room did not load: " + errors.front());
        }
        world->commitStaged(staged);
        std::string error;
        if (!world->service<engine::Navigation>().useBake(roomBake(*world), error)) {
            throw std::runtime_error("chaser room bake refused: " + error);
        }
        chaser = world->find("NOS")->getComponent<game::AIfollow>();
        frame(); // every object starts
    }

    engine::World& w() { return *world; }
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
    void frame() { world->frame(engine::Time::kFixedDeltaTime); }
    void run(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds / engine::Time::kFixedDeltaTime + 0.5); ++i) {
            frame();
        }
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
    std::unique_ptr<engine::World> world;
    game::AIfollow* chaser = nullptr;
};

} // namespace chasertest

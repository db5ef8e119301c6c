#pragma once
// A player on a floor, built from data/Rig.json in a full headless world: the capsule, the head
// and camera with the head-bob clips, the touch pad and the touch kit on a canvas, the crouch
// button, the overlays, the sound table and an (inactive) enemy whose flags the player writes.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/Runtime.h"
#include "engine/audio/AudioService.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/settings/Settings.h"
#include "game/enemies/EnemyAIVexa.h"

namespace rig {

inline std::unique_ptr<engine::World> makeWorld(uint64_t seed = 1) {
    auto w = vexa::makeWorld({VEXA_ASSETS, seed, true, nullptr});
    auto& s = w->addService<engine::MemorySettings>();
    w->exposeServiceAs<engine::Settings>(s);
    w->log().setStderrEnabled(false);
    return w;
}

// Loads a scene file of the test data into the world and starts it.
inline void load(engine::World& w, const std::string& file) {
    engine::SceneLoader loader(w);
    std::vector<engine::GameObject*> staged;
    const auto errors = loader.stageFile(std::string(VEXA_PLAYER_TEST_DATA) + "/" + file, staged);
    ASSERT_TRUE(errors.empty()) << errors.front();
    w.commitStaged(staged);
}

struct Rig {
    std::unique_ptr<engine::World> world = makeWorld();
    // A contained error (a missing reference, a failed call) would pass unseen otherwise.
    std::unique_ptr<engine::LogCapture> log = std::make_unique<engine::LogCapture>(world->log());

    Rig() { load(*world, "Rig.json"); }
    ~Rig() {
        for (const auto& line : log->lines()) {
            if (line.level == engine::LogLevel::Error) {
                ADD_FAILURE() << "logged: " << line.text;
            }
        }
        log.reset();
    }
    Rig(const Rig&) = delete;
    Rig& operator=(const Rig&) = delete;

    engine::World& w() { return *world; }
    engine::Input& input() { return world->service<engine::Input>(); }
    engine::GameObject& at(const std::string& path) {
        engine::GameObject* o = world->findByPath(path);
        if (!o) {
            throw std::runtime_error("no object " + path);
        }
        return *o;
    }
    template <class T> T& get(const std::string& path) {
        T* c = at(path).getComponent<T>();
        if (!c) {
            throw std::runtime_error("no component on " + path);
        }
        return *c;
    }
    // One frame of exactly one physics step.
    void frame(double dt = 0.02) { world->frame(dt); }
    void frames(int n, double dt = 0.02) {
        for (int i = 0; i < n; ++i) {
            frame(dt);
        }
    }
    void seconds(double s, double dt = 0.02) { frames(static_cast<int>(s / dt + 0.5), dt); }

    game::EnemyAIVexa& enemy() { return get<game::EnemyAIVexa>("Vexa"); }
    engine::NullAudioBackend& audio() {
        return *world->service<engine::AudioService>().backendAs<engine::NullAudioBackend>();
    }
    size_t plays(const std::string& clip) {
        return audio().count(engine::AudioEvent::Kind::Play, clip);
    }
};

} // namespace rig

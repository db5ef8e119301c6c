#pragma once
// The shipped "Scene" loaded into a headless world, for the weapons and tools: a test ray high
// above the house where nothing is in the way, targets put on it, and the enemy moved out of it.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "app/Runtime.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/settings/Settings.h"
#include "tests/game/common/WakeUp.h"

namespace weaponstest {

struct House {
    std::unique_ptr<engine::World> world;
    std::unique_ptr<engine::LogCapture> log;

    explicit House(int difficulty = 0) {
        world = vexa::makeWorld({VEXA_ASSETS, 5, true, nullptr});
        world->log().setStderrEnabled(false);
        auto& s = world->addService<engine::MemorySettings>();
        world->exposeServiceAs<engine::Settings>(s);
        s.setInt("DiffData", difficulty);
        std::vector<std::string> errors;
        if (!world->loadSceneNow("Scene", &errors)) {
            throw std::runtime_error("Scene did not load: " + errors.front());
        }
        log = std::make_unique<engine::LogCapture>(world->log());
        if (!game_test::wakeUp(*world, 0.02)) {
            throw std::runtime_error("the player did not wake up");
        }
    }

    engine::World& w() { return *world; }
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
    void frame() { world->frame(0.02); }
    void run(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds / 0.02 + 0.5); ++i) {
            frame();
        }
    }
    bool exists(const std::string& name) { return world->find(name) != nullptr; }

    // A ray 100 units over the house, looking along +x from x = 0.
    static constexpr float kSky = 100;
    engine::GameObject& skyRay() {
        auto& o = world->createObject("SkyRay");
        o.transform().setPosition({0, kSky, 0});
        o.transform().setRotation(engine::lookRotation({1, 0, 0}));
        return o;
    }
    // A box on that ray, `distance` along it, with a tag and, if asked, a body.
    engine::GameObject& target(float distance, const std::string& tag, bool body = false) {
        auto& o = world->createObject("Target-" + tag);
        o.setTag(tag);
        o.transform().setPosition({distance + 0.5f, kSky, 0});
        o.addComponent<engine::BoxCollider>();
        if (body) {
            auto& b = o.addComponent<engine::Rigidbody>();
            b.useGravity = false;
        }
        return o;
    }
    size_t errors() const {
        size_t n = 0;
        for (const auto& line : log->lines()) {
            n += line.level == engine::LogLevel::Error;
        }
        return n;
    }
};

} // namespace weaponstest

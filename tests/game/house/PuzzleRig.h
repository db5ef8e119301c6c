#pragma once
// An empty world with every facility installed, for puzzle pieces built up by hand: objects stand
// far from the origin so that nothing of the test touches anything else.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/Runtime.h"
#include "engine/audio/AudioService.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"

namespace house_test {

struct PuzzleRig : ::testing::Test {
    static constexpr double kFrame = 0.05;

    std::unique_ptr<engine::World> world;
    engine::NullAudioBackend* audio = nullptr;

    engine::World& w() { return *world; }

    void SetUp() override {
        vexa::RuntimeOptions options;
        options.assets = vexa::defaultAssetRoot();
        world = vexa::makeWorld(options);
        w().log().setStderrEnabled(false);
        audio = w().service<engine::AudioService>().backendAs<engine::NullAudioBackend>();
    }
    void run(double seconds) {
        const int frames = static_cast<int>(seconds / kFrame + 0.5);
        for (int i = 0; i < frames; ++i) {
            w().frame(kFrame);
        }
    }
    engine::GameObject& object(const std::string& name, bool active = true) {
        auto& o = w().createObject(name);
        o.transform().setPosition({100, 100, 100});
        o.setActive(active);
        return o;
    }
    engine::Collider& body(const std::string& name, const std::string& tag) {
        auto& o = object(name);
        o.setTag(tag);
        return o.addComponent<engine::BoxCollider>();
    }
};

} // namespace house_test

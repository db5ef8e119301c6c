// A bare world with the game's services for the house's own pieces. The enemy stands by only as
// the holder of the hearing fields they write, the noise-target template is there to copy, and the
// bodies a test moves in and out stand far from everything else.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/Runtime.h"
#include "engine/audio/AudioService.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/physics/Collider.h"
#include "game/common/NoiseTarget.h"
#include "game/common/destroyTempNav.h"
#include "game/enemies/EnemyAIVexa.h"

namespace house_test {

struct Targets {
    size_t current = 0;
    size_t old = 0;
    friend bool operator==(const Targets&, const Targets&) = default;
};

struct HouseRoom : ::testing::Test {
    explicit HouseRoom(double frame) : frame_(frame) {}

    void SetUp() override {
        vexa::RuntimeOptions options;
        options.assets = vexa::defaultAssetRoot();
        world = vexa::makeWorld(options);
        w().log().setStderrEnabled(false);
        auto& v = w().createObject("VexaParent");
        vexa = &v.addComponent<game::EnemyAIVexa>();
        vexa->setEnabled(false); // she does not think here
        templ = &w().createObject("TempNavObjects");
        templ->addComponent<game::destroyTempNav>();
        w().makeTemplate(*templ);
    }

    engine::World& w() { return *world; }

    // A body that touches a volume only when the test says so.
    engine::Collider& body(const std::string& name, const std::string& tag) {
        auto& o = w().createObject(name);
        o.setTag(tag);
        o.transform().setPosition({100.0f + 10.0f * static_cast<float>(bodies_++), 50, 0});
        return o.addComponent<engine::BoxCollider>();
    }
    engine::AssetRef<engine::AudioClip> clip(const std::string& name) {
        return w().service<engine::AudioService>().clip(name);
    }
    size_t plays(const std::string& clipName) {
        return w().service<engine::AudioService>().backendAs<engine::NullAudioBackend>()->count(
            engine::AudioEvent::Kind::Play, clipName);
    }
    void run(double seconds) {
        const int frames = static_cast<int>(seconds / frame_ + 0.5);
        for (int i = 0; i < frames; ++i) {
            w().frame(frame_);
        }
    }
    Targets targets() {
        Targets t;
        for (engine::GameObject* r : w().roots()) {
            if (!r->isDestroyed()) {
                t.current += r->name() == game::kNoiseTarget;
                t.old += r->name() == game::kOldNoiseTarget;
            }
        }
        return t;
    }
    engine::GameObject& placeTarget(const char* name) {
        auto& t = w().instantiate(*templ, {0, 0, 0}, engine::Quat(1, 0, 0, 0));
        t.setName(name);
        w().frame(frame_);
        return t;
    }

    std::unique_ptr<engine::World> world;
    game::EnemyAIVexa* vexa = nullptr;
    engine::GameObject* templ = nullptr;

private:
    double frame_;
    int bodies_ = 0;
};

} // namespace house_test

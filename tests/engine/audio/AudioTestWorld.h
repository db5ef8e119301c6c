#pragma once
// A world with the null audio backend, clips made in code, and a fixed frame step.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/AudioService.h"
#include "engine/audio/Install.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/World.h"

namespace engine::testing {

class AudioWorld : public ::testing::Test {
protected:
    // Binary-exact so that game time adds up to clip lengths without rounding.
    static constexpr double kStep = 0.125;

    World world{WorldConfig{std::filesystem::temp_directory_path() / "vexa_audio_none", 1}};
    AudioService* audio = nullptr;
    NullAudioBackend* backend = nullptr;

    void SetUp() override {
        world.log().setStderrEnabled(false);
        installAudio(world, AudioBackendKind::Null);
        audio = &world.service<AudioService>();
        backend = audio->backendAs<NullAudioBackend>();
        ASSERT_NE(backend, nullptr);
    }

    // A mono clip of the given length at 1000 frames a second, registered under `name`.
    AssetRef<AudioClip> clip(const std::string& name, double seconds) {
        auto c = std::make_shared<AudioClip>();
        c->sampleRate = 1000;
        c->samples.assign(static_cast<size_t>(std::lround(seconds * 1000)), 100);
        world.assets().put<AudioClip>(name, c);
        return AssetRef<AudioClip>{name, c};
    }

    AudioSource& source(const std::string& name, AssetRef<AudioClip> c = {}) {
        GameObject& o = world.createObject(name);
        auto& s = o.addComponent<AudioSource>();
        s.clip = std::move(c);
        return s;
    }

    void run(double seconds) {
        const auto frames = static_cast<int>(std::lround(seconds / kStep));
        for (int i = 0; i < frames; ++i) {
            world.frame(kStep);
        }
    }

    size_t count(AudioEvent::Kind kind, std::string_view clipName = {}) const {
        return backend->count(kind, clipName);
    }
};

} // namespace engine::testing

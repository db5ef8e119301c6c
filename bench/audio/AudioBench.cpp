// Cost of the audio service's per-frame advance with many sources: playback bookkeeping, moved
// sources sent to the backend, the listener. Half the sources are spatial and move every frame.
#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/audio/AudioService.h"
#include "engine/audio/Install.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/OpenALBackend.h"
#include "engine/core/World.h"

using namespace engine;

namespace {

constexpr double kFrame = 1.0 / 60.0;

struct Scene {
    World world{WorldConfig{"assets", 1}};
    std::vector<AudioSource*> sources;
    GameObject* camera = nullptr;

    Scene(AudioBackendKind kind, int count) {
        world.log().setStderrEnabled(false);
        installAudio(world, kind);
        auto clip = std::make_shared<AudioClip>();
        clip->sampleRate = 22050;
        clip->samples.resize(22050 * 2);
        for (size_t i = 0; i < clip->samples.size(); ++i) {
            clip->samples[i] = static_cast<int16_t>(8000 * std::sin(0.05 * static_cast<double>(i)));
        }
        camera = &world.createObject("Main Camera");
        camera->setTag("MainCamera");
        camera->addComponent<AudioListener>();
        for (int i = 0; i < count; ++i) {
            auto& s = world.createObject("Source " + std::to_string(i)).addComponent<AudioSource>();
            s.clip = AssetRef<AudioClip>{"tone", clip};
            s.loop = true;
            s.spatialBlend = i % 2 ? 1.0f : 0.0f;
            s.play();
            sources.push_back(&s);
        }
    }

    void frame(int n) {
        world.time().time += kFrame;
        for (size_t i = 1; i < sources.size(); i += 2) {
            sources[i]->transform().setPosition(
                {std::sin(0.01f * n + static_cast<float>(i)), 0, static_cast<float>(i)});
        }
        camera->transform().setPosition({0, 1.6f, 0.001f * static_cast<float>(n % 100)});
        world.service<AudioService>().advance(kFrame);
    }
};

void runAdvance(benchmark::State& state, AudioBackendKind kind) {
    Scene scene(kind, static_cast<int>(state.range(0)));
    auto* recorder = scene.world.service<AudioService>().backendAs<NullAudioBackend>();
    int n = 0;
    for (auto _ : state) {
        scene.frame(++n);
        if (recorder && n % 1024 == 0) {
            recorder->clear(); // the record of a long run would otherwise grow without end
        }
    }
    state.counters["voices"] =
        static_cast<double>(scene.world.service<AudioService>().voiceCount());
}

void BM_AdvanceNull(benchmark::State& state) {
    runAdvance(state, AudioBackendKind::Null);
}

// The same with OpenAL; without a sound card this includes mixing a frame's samples through the
// loopback device.
void BM_AdvanceOpenAL(benchmark::State& state) {
    runAdvance(state, AudioBackendKind::OpenAL);
}

} // namespace

BENCHMARK(BM_AdvanceNull)->Arg(64)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AdvanceOpenAL)->Arg(64)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();

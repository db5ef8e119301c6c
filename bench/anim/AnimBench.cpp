// Cost of the animation advance: 200 animated objects, each playing a two-track clip (the door
// swinging on its hinge child while the whole object slides), per object.
#include <filesystem>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationService.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Install.h"
#include "engine/core/World.h"

namespace {

using namespace engine;

constexpr int kObjects = 200;
constexpr double kFrame = 1.0 / 60.0;

std::shared_ptr<AnimationClip> swing(float yaw) {
    auto c = std::make_shared<AnimationClip>(2.0, WrapMode::Loop);
    c->addTrack("", TrackProperty::Position, {{0, {0, 0, 0}}, {1, {0, 0, 0.5f}}, {2, {0, 0, 0}}});
    c->addTrack("Hinge", TrackProperty::Rotation,
                {{0, {0, 0, 0}}, {1, {0, yaw, 0}}, {2, {0, 0, 0}}});
    return c;
}

struct Scene {
    World world{WorldConfig{std::filesystem::temp_directory_path() / "vexa_anim_bench", 1}};
    std::vector<Animation*> animations;

    explicit Scene(bool twoClips) {
        world.log().setStderrEnabled(false);
        installAnimation(world);
        const auto open = swing(90);
        const auto ajar = swing(30);
        for (int i = 0; i < kObjects; ++i) {
            GameObject& door = world.createObject("Door" + std::to_string(i));
            world.createObject("Hinge", &door);
            auto& anim = door.addComponent<Animation>();
            anim.addClip(open, "open");
            anim.addClip(ajar, "ajar");
            anim.play("open");
            anim.state("open").setTime(0.01 * i);
            if (twoClips) {
                // A fade that never ends: both clips blend on every frame.
                anim.crossFade("ajar", 1e9f);
            }
            animations.push_back(&anim);
        }
        // Past the frame the clips started in: from here on every advance moves them.
        world.frame(kFrame);
        world.frame(kFrame);
    }
};

void perObject(benchmark::State& state) {
    state.counters["per_object"] = benchmark::Counter(
        kObjects, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// The animation phase alone: playheads, sampling, writing the transforms.
void BM_AdvanceOneClip(benchmark::State& state) {
    Scene scene(false);
    auto& service = scene.world.service<AnimationService>();
    for (auto _ : state) {
        service.advance(kFrame);
    }
    perObject(state);
}
BENCHMARK(BM_AdvanceOneClip);

// Two clips cross-fading on every object: the blending path.
void BM_AdvanceCrossFade(benchmark::State& state) {
    Scene scene(true);
    auto& service = scene.world.service<AnimationService>();
    for (auto _ : state) {
        service.advance(kFrame);
    }
    perObject(state);
}
BENCHMARK(BM_AdvanceCrossFade);

// A whole world frame with nothing else in it, for the frame-level view.
void BM_WorldFrame(benchmark::State& state) {
    Scene scene(false);
    for (auto _ : state) {
        scene.world.frame(kFrame);
    }
    perObject(state);
}
BENCHMARK(BM_WorldFrame);

// The state animator over the same clips.
void BM_AdvanceAnimator(benchmark::State& state) {
    World world{WorldConfig{std::filesystem::temp_directory_path() / "vexa_anim_bench", 1}};
    world.log().setStderrEnabled(false);
    installAnimation(world);
    const auto open = swing(90);
    for (int i = 0; i < kObjects; ++i) {
        GameObject& door = world.createObject("Door" + std::to_string(i));
        world.createObject("Hinge", &door);
        auto& a = door.addComponent<Animator>();
        a.states = {{"Swing", {"open", open}, true, 1}};
    }
    world.frame(kFrame); // enters the default state
    world.frame(kFrame);
    auto& service = world.service<AnimationService>();
    for (auto _ : state) {
        service.advance(kFrame);
    }
    perObject(state);
}
BENCHMARK(BM_AdvanceAnimator);

} // namespace

BENCHMARK_MAIN();

// The player controller's physics step: the stick read, the capsule move with collide-and-slide,
// the head-bob speed, the jump test and the floor ray. Measured on its own (the controller's
// fixedUpdate inside a physics step) and as a whole frame of a world holding the player, a floor
// and a number of loose crates in the way.
#include <benchmark/benchmark.h>

#include <memory>

#include "app/Runtime.h"
#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/settings/Settings.h"
#include "game/player/FPSControllerNEW.h"
#include "game/player/Footsteps.h"
#include "game/player/Joystick.h"
#include "game/player/playerFallingSound.h"

using namespace engine;
using namespace game;

namespace {

struct Bench {
    std::unique_ptr<World> world = vexa::makeWorld({VEXA_ASSETS, 1, true, nullptr});
    FPSControllerNEW* controller = nullptr;
    GameObject* player = nullptr;

    explicit Bench(int crates) {
        auto& s = world->addService<MemorySettings>();
        world->exposeServiceAs<Settings>(s);
        world->log().setStderrEnabled(false);
        World& w = *world;

        auto& floor = w.createObject("Floor");
        floor.setTag("golv");
        floor.transform().setPosition({0, -0.5f, 0});
        floor.addComponent<BoxCollider>().size = {400, 1, 400};

        auto& pad = w.createObject("MovePad");
        auto& joystick = pad.addComponent<Joystick>();
        joystick.touchPad = true;

        player = &w.createObject("Player");
        player->setTag("Player");
        player->transform().setPosition({0, 1.46f, 0});
        auto& capsule = player->addComponent<CharacterController>();
        capsule.height = 2.76f;
        capsule.radius = 0.4f;
        auto& head = w.createObject("Head", player);
        head.transform().setLocalPosition({0, 0.786f, 0});
        auto& camera = w.createObject("Main Camera", &head);
        camera.addComponent<AudioSource>().playOnAwake = false;
        auto& anim = camera.addComponent<Animation>();
        anim.playAutomatically = false;
        std::string error;
        anim.addClip(w.assets().load<AnimationClip>("player/HeadBobAnimation", error),
                     "HeadBobAnimation");
        auto& steps = camera.addComponent<Footsteps>();
        steps.headBob = camera.handle();
        auto& fall = w.createObject("FallSound", player);
        fall.addComponent<AudioSource>().playOnAwake = false;
        fall.addComponent<playerFallingSound>();
        auto& ground = w.createObject("CheckGround", player);

        controller = &player->addComponent<FPSControllerNEW>();
        controller->moveTouchPad = joystick.handleAs<Joystick>();
        controller->cameraPivot = Handle<Transform>(head.handle());
        controller->footstepScriptHolder = camera.handle();
        controller->headBobAnimHolder = camera.handle();
        controller->FallsoundHolder = fall.handle();
        controller->checkGround = ground.handle();
        controller->setSpeeds(5, 4, 5);

        // Crates on a widening spiral round the start, for the capsule to bump and push.
        for (int i = 0; i < crates; ++i) {
            auto& crate = w.createObject("Crate");
            const float a = static_cast<float>(i) * 0.7f;
            const float radius = 3 + static_cast<float>(i) * 0.4f;
            crate.transform().setPosition({std::cos(a) * radius, 0.5f, std::sin(a) * radius});
            crate.addComponent<BoxCollider>();
            crate.addComponent<Rigidbody>().mass = 5;
        }
        w.service<Input>().setAxis("Vertical", "bench", 0.9f);
        w.service<Input>().setAxis("Horizontal", "bench", 0.3f);
        w.frame(Time::kFixedDeltaTime);
    }

    // Keeps the walk near the middle of the floor.
    void recentre() {
        const Vec3 p = player->transform().position();
        if (glm::length(Vec3(p.x, 0, p.z)) > 50) {
            player->transform().setPosition({0, 1.46f, 0});
        }
    }
};

void BM_ControllerStep(benchmark::State& state) {
    Bench b(0);
    Time& time = b.world->time();
    int n = 0;
    for (auto _ : state) {
        time.inFixedStep = true;
        b.controller->fixedUpdate();
        time.inFixedStep = false;
        if (++n % 256 == 0) {
            b.recentre();
        }
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ControllerStep);

// A whole frame with one physics step: the controller, the simulation with its crates, trigger
// events, the look, the head bob and the UI.
void BM_PlayerFrame(benchmark::State& state) {
    Bench b(static_cast<int>(state.range(0)));
    int n = 0;
    for (auto _ : state) {
        b.world->frame(Time::kFixedDeltaTime);
        if (++n % 256 == 0) {
            b.recentre();
        }
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PlayerFrame)->Arg(0)->Arg(20)->Arg(100);

} // namespace

BENCHMARK_MAIN();

// One frame of the look ray while an item is looked at: the ray, the walk of the item table to
// the tag and the item's name and button shown. The item is tagged with the last row of the item
// table, so the walk is the longest an item gets; a use target and a tag that matches nothing
// walk the use table after it.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "app/Runtime.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/settings/Settings.h"
#include "game/player/PickUp.h"

using namespace engine;

namespace {

struct Bench {
    std::unique_ptr<World> world = vexa::makeWorld({VEXA_ASSETS, 1, true, nullptr});
    game::PickUp* ray = nullptr;

    explicit Bench(const std::string& tag) {
        auto& s = world->addService<MemorySettings>();
        world->exposeServiceAs<Settings>(s);
        world->log().setStderrEnabled(false);
        SceneLoader loader(*world);
        std::vector<GameObject*> staged;
        const auto errors =
            loader.stageFile(std::string(VEXA_PLAYER_TEST_DATA) + "/Rig.json", staged);
        if (!errors.empty()) {
            throw std::runtime_error(errors.front());
        }
        world->commitStaged(staged);
        const Transform& eye =
            world->findByPath("Player/Head/CameraPivot/Main Camera")->transform();
        GameObject& thing = world->createObject("Thing");
        thing.setTag(tag);
        thing.transform().setPosition(eye.position() + eye.forward() * 2.0f);
        thing.addComponent<BoxCollider>().size = {0.4f, 0.4f, 0.4f};
        world->frame(0.02);
        ray = world->findByPath("PickUpRay")->getComponent<game::PickUp>();
    }
};

void lookAt(benchmark::State& state, const char* tag) {
    Bench b(tag);
    for (auto _ : state) {
        b.ray->update();
    }
}

void BM_LookingAtTheLastItem(benchmark::State& state) {
    lookAt(state, "freezetrap");
}
BENCHMARK(BM_LookingAtTheLastItem);

void BM_LookingAtTheFirstItem(benchmark::State& state) {
    lookAt(state, "avbitare");
}
BENCHMARK(BM_LookingAtTheFirstItem);

void BM_LookingAtAnUntaggedWall(benchmark::State& state) {
    lookAt(state, "wall");
}
BENCHMARK(BM_LookingAtAnUntaggedWall);

} // namespace

BENCHMARK_MAIN();

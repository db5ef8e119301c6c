// The scene loader takes any file: it stages the objects or names the errors, and the world is
// left as it was. Every component type is registered so that each field reader is reached.
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/Runtime.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/World.h"

namespace {

struct Rig {
    Rig() {
        root = std::filesystem::temp_directory_path() /
               ("vexa_scene_fuzz_" + std::to_string(getpid()));
        std::filesystem::create_directories(root / "scenes");
        engine::WorldConfig config;
        config.assetRoot = root;
        world = std::make_unique<engine::World>(config);
        world->log().setStderrEnabled(false);
        vexa::registerAllTypes(*world);
    }
    ~Rig() {
        world.reset();
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }
    std::filesystem::path root;
    std::unique_ptr<engine::World> world;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Rig rig;
    const auto file = rig.root / "scenes" / "Fuzz.json";
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    std::vector<engine::GameObject*> staged;
    engine::SceneLoader loader(*rig.world);
    loader.stageFile(file, staged);
    rig.world->discardStaged(staged);
    if (rig.world->objectCount() != 0) {
        __builtin_trap(); // a discarded scene leaves nothing behind
    }
    return 0;
}

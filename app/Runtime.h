#pragma once
// How the game binary, the tools and the end-to-end tests build a world: every engine facility
// and every game component type, headless or with a window.
#include <filesystem>
#include <functional>
#include <memory>

#include "engine/core/World.h"

namespace engine {
class Window;
}

namespace vexa {

struct RuntimeOptions {
    std::filesystem::path assets = "assets";
    uint64_t seed = 1;
    bool headless = true;
    engine::Window* window = nullptr; // set when not headless
    // Told the name of each facility once it is installed (the launch timing's steps).
    std::function<void(const char*)> installed;
};

// Component types of the engine and the game, without services: enough to load and check
// scenes.
void registerAllTypes(engine::World& world);

// Every engine service and every component type, into an existing world.
void install(engine::World& world, const RuntimeOptions& options);
// The game's own component types (game/).
void installGameTypes(engine::World& world);

// A world with every service installed, with an in-memory settings store; a caller that wants
// the durable one exposes its own as engine::Settings.
std::unique_ptr<engine::World> makeWorld(const RuntimeOptions& options);

// The folder with the shipped assets: next to the binary's source tree or as given.
std::filesystem::path defaultAssetRoot();

} // namespace vexa

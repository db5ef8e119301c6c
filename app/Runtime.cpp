#include "app/Runtime.h"

#include "engine/input/Input.h"

// Facilities join the runtime as they land; each one brings an Install.h.
#if __has_include("engine/physics/Install.h")
#include "engine/physics/Install.h"
#define VEXA_HAS_PHYSICS 1
#endif
#if __has_include("engine/nav/Install.h")
#include "engine/nav/Install.h"
#define VEXA_HAS_NAV 1
#endif
#if __has_include("engine/anim/Install.h")
#include "engine/anim/Install.h"
#define VEXA_HAS_ANIM 1
#endif
#if __has_include("engine/audio/Install.h")
#include "engine/audio/Install.h"
#define VEXA_HAS_AUDIO 1
#endif
#if __has_include("engine/ui/Install.h")
#include "engine/ui/Install.h"
#define VEXA_HAS_UI 1
#endif
#if __has_include("engine/render/Install.h")
#include "engine/render/Install.h"
#define VEXA_HAS_RENDER 1
#endif

namespace vexa {

void registerAllTypes(engine::World& world) {
    install(world, RuntimeOptions{world.assets().root(), 1, true, nullptr});
}

std::unique_ptr<engine::World> makeWorld(const RuntimeOptions& options) {
    auto world = std::make_unique<engine::World>(engine::WorldConfig{options.assets, options.seed});
    install(*world, options);
    return world;
}

void install(engine::World& w, const RuntimeOptions& options) {
    w.addService<engine::Input>();
#ifdef VEXA_HAS_PHYSICS
    engine::installPhysics(w);
#endif
#ifdef VEXA_HAS_NAV
    engine::installNavigation(w);
#endif
#ifdef VEXA_HAS_ANIM
    engine::installAnimation(w);
#endif
#ifdef VEXA_HAS_AUDIO
    engine::installAudio(w, options.headless ? engine::AudioBackendKind::Null
                                             : engine::AudioBackendKind::OpenAL);
#endif
#ifdef VEXA_HAS_RENDER
    if (options.window) {
        engine::installRendering(w, *options.window);
    } else {
        engine::registerRenderTypes(w);
    }
#endif
#ifdef VEXA_HAS_UI
    engine::installUi(w, options.window != nullptr);
#endif
    installGameTypes(w);
}

std::filesystem::path defaultAssetRoot() {
#ifdef VEXA_SOURCE_ASSETS
    if (std::filesystem::exists(VEXA_SOURCE_ASSETS)) {
        return VEXA_SOURCE_ASSETS;
    }
#endif
    return "assets";
}

} // namespace vexa

#include "app/Runtime.h"

#include "app/CurlDownloads.h"
#include "app/Desktop.h"
#include "app/Wiring.h"
#include "engine/anim/Install.h"
#include "engine/audio/Install.h"
#include "engine/input/Input.h"
#include "engine/nav/Install.h"
#include "engine/physics/Install.h"
#include "engine/render/Install.h"
#include "engine/settings/Settings.h"
#include "engine/ui/Install.h"
#include "engine/window/Window.h"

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
    auto installed = [&](const char* facility) {
        if (options.installed) {
            options.installed(facility);
        }
    };
    auto& input = w.addService<engine::Input>();
    if (options.window) {
        // The UI lays out on the window's pixels also when no window input feeds the world (a
        // screenshot run), so the controls are not stretched on a window of another shape.
        input.setScreenSize(engine::Vec2(options.window->drawableSize()));
    }
    // Tools and tests get a store that touches no disk; the game binary puts its own in front.
    if (!w.findService<engine::Settings>()) {
        w.exposeServiceAs<engine::Settings>(w.addService<engine::MemorySettings>());
    }
    engine::installPhysics(w);
    installed("physics");
    engine::installNavigation(w);
    installed("navigation");
    engine::installAnimation(w);
    installed("animation");
    engine::installAudio(w, options.headless ? engine::AudioBackendKind::Null
                                             : engine::AudioBackendKind::OpenAL);
    installed("audio");
    if (options.window) {
        engine::installRendering(w, *options.window);
    } else {
        engine::registerRenderTypes(w);
    }
    installed("rendering");
    engine::installUi(w, options.window != nullptr);
    installed("ui");
    if (options.window) {
        // A played game opens links and fetches its one downloaded setting; headless runs and
        // tests keep the stand-ins, which open nothing and have no network.
        w.exposeServiceAs<game::Platform>(w.addService<DesktopPlatform>(w.log()));
        w.exposeServiceAs<game::Downloads>(w.addService<CurlDownloads>());
    }
    installed("platform");
    installGameTypes(w);
    installed("game types");
    connectFacilities(w);
    installed("wiring");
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

// navbake: bakes the navigation mesh of a scene from its static colliders, or checks that the
// existing bake still matches the scene.
//
//   navbake --assets DIR --scene NAME [--out FILE]           bake (FILE: DIR/nav/NAME.navmesh)
//   navbake --assets DIR --scene NAME [--out FILE] --check   exit 0 when FILE is current
//
// Exit status: 0 done or current, 1 a failure or a stale bake, 2 bad arguments.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "app/Runtime.h"
#include "engine/core/World.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/Navigation.h"
#include "engine/nav/SceneGeometry.h"

namespace {

// assets and scene must be given. An empty out is filled in by main, which needs the world to work
// out the default path.
struct Options {
    std::filesystem::path assets;
    std::string scene;
    std::filesystem::path out;
    bool check = false;
};

constexpr const char* kUsage =
    "usage: navbake --assets DIR --scene NAME [--out FILE] [--check]\n"
    "  bakes DIR/scenes/NAME.json into FILE (default DIR/nav/NAME.navmesh);\n"
    "  with --check, tells whether FILE still matches the scene\n";

// Returns false with error filled at the first argument it cannot take, or at the end when a
// required one is missing.
bool parse(int argc, char** argv, Options& o, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // Takes the argument after the flag and moves i past it, so the loop does not read the
        // value as a flag. It is generic because the targets are paths and a string.
        auto value = [&](auto& into) {
            if (i + 1 >= argc) {
                error = std::string(arg) + " needs a value";
                return false;
            }
            into = argv[++i];
            return true;
        };
        if (arg == "--assets") {
            if (!value(o.assets)) {
                return false;
            }
        } else if (arg == "--scene") {
            if (!value(o.scene)) {
                return false;
            }
        } else if (arg == "--out") {
            if (!value(o.out)) {
                return false;
            }
        } else if (arg == "--check") {
            o.check = true;
        } else {
            error = "unknown argument " + std::string(arg);
            return false;
        }
    }
    if (o.assets.empty() || o.scene.empty()) {
        error = "--assets and --scene are required";
        return false;
    }
    return true;
}

// Compares the key of the scene's present geometry with the one stored in the bake file; nothing
// is baked or written. A file that cannot be loaded gives 1, the same status as a stale one.
int check(const engine::World& world, const Options& o, const engine::TriangleSoup& soup) {
    std::string error;
    const auto bake = engine::loadNavMesh(o.out, error);
    if (!bake) {
        std::cerr << "navbake: " << error << "\n";
        return 1;
    }
    // The settings go into the key along with the triangles, so they must be the ones main passes
    // to bakeNavMesh. If one side changes alone, the two no longer describe the same bake.
    if (engine::bakeKey(soup, engine::NavBakeSettings{}) != bake->geometryHash) {
        std::cerr << "navbake: " << engine::Navigation::staleMessage(world, o.scene) << "\n";
        return 1;
    }
    std::cout << o.out.string() << " matches scene \"" << o.scene << "\"\n";
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    Options o;
    if (std::string error; !parse(argc, argv, o, error)) {
        std::cerr << "navbake: " << error << "\n" << kUsage;
        return 2;
    }
    engine::World world(engine::WorldConfig{o.assets, 1});
    vexa::registerAllTypes(world);
    // Has to come after the types are registered, which is when the service can be found, and
    // before the scene is loaded.
    if (auto* nav = world.findService<engine::Navigation>()) {
        nav->setLoadsBakes(false); // we are making the bake
    }
    if (o.out.empty()) {
        o.out = engine::Navigation::meshFile(world, o.scene);
    }
    if (!world.loadSceneNow(o.scene)) {
        std::cerr << "navbake: scene \"" << o.scene << "\" did not load (errors above)\n";
        return 1;
    }
    std::vector<std::string> warnings;
    // Both modes work from this one soup, so --check judges the same geometry that a bake would
    // use. Warnings are printed but do not change the exit status.
    const engine::TriangleSoup soup = engine::walkableGeometry(world, &warnings);
    for (const auto& w : warnings) {
        std::cerr << "navbake: warning: " << w << "\n";
    }
    if (o.check) {
        return check(world, o, soup);
    }

    const auto started = std::chrono::steady_clock::now();
    std::string error;
    const auto bake = engine::bakeNavMesh(soup, engine::NavBakeSettings{}, error);
    if (!bake) {
        std::cerr << "navbake: scene \"" << o.scene << "\": " << error << "\n";
        return 1;
    }
    // Building the mesh before saving means that a bake which cannot become a mesh returns here
    // and leaves the existing file alone. The mesh also supplies the polygon count for the report.
    const auto mesh = engine::TiledNavMesh::create(*bake, error);
    if (!mesh) {
        std::cerr << "navbake: scene \"" << o.scene << "\": " << error << "\n";
        return 1;
    }
    if (!engine::saveNavMesh(o.out, *bake, error)) {
        std::cerr << "navbake: " << error << "\n";
        return 1;
    }
    // The time covers the bake, the mesh creation and the save, but not the scene load.
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    // The size is read back from the file just written, in units of 1024 bytes: 2048 bytes print
    // as 2.0 KB.
    std::printf("baked %s: %zu triangles in, %d x %d tiles, %zu layers, %zu polygons, %.1f KB, "
                "%.2f s\n",
                o.out.string().c_str(), soup.triangleCount(), bake->tilesX, bake->tilesZ,
                bake->layers.size(), mesh->polygonCount(),
                static_cast<double>(std::filesystem::file_size(o.out)) / 1024.0, seconds);
    return 0;
}

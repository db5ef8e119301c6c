// houseplan: draws the floor plan of a scene, one PNG per storey, from the scene's own objects.
//
//   houseplan [--assets DIR] [--scene NAME] [--out DIR] [--scale PX_PER_M]
//
// Defaults: the shipped assets, the scene "Scene", DIR/../house (assets/house), 30 pixels per
// metre. Writes plan-cellar.png, plan-ground.png, plan-upper.png and plan-attic.png.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "app/Runtime.h"
#include "engine/render/TextureImage.h"
#include "engine/ui/Font.h"
#include "tools/houseplan/Plan.h"

namespace {

// Printed to stdout for --help and to stderr after a parse error.
constexpr const char* kUsage =
    "usage: houseplan [--assets DIR] [--scene NAME] [--out DIR] [--scale PX_PER_M]\n";

// An empty out means that --out was not given; parse then derives it from assets.
struct Options {
    std::filesystem::path assets = vexa::defaultAssetRoot();
    std::string scene = "Scene";
    std::filesystem::path out;
    float scale = 30;
};

// Reads flags in pairs with their values and overwrites the defaults in o. Stops at the first bad
// argument with error filled, leaving in o what was read before it. A repeated flag keeps its last
// value.
bool parse(int argc, char** argv, Options& o, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Tested before the value check because help takes no value; it ends the process here.
        if (arg == "--help" || arg == "-h") {
            std::fputs(kUsage, stdout);
            std::exit(0);
        }
        if (i + 1 >= argc) {
            error = arg + " needs a value";
            return false;
        }
        const std::string value = argv[++i];
        if (arg == "--assets") {
            o.assets = value;
        } else if (arg == "--scene") {
            o.scene = value;
        } else if (arg == "--out") {
            o.out = value;
        } else if (arg == "--scale") {
            // stof throws on text that is not a number. The 0 set then fails the range test below,
            // so both cases share one message. The test is a negated "inside" so that NaN, which
            // stof accepts, is refused too.
            try {
                o.scale = std::stof(value);
            } catch (...) {
                o.scale = 0;
            }
            if (!(o.scale >= 5 && o.scale <= 200)) {
                error = "--scale takes 5 to 200 pixels per metre, got " + value;
                return false;
            }
        } else {
            error = "unknown argument " + arg;
            return false;
        }
    }
    // Done after the loop so that --assets counts wherever it stands: "--assets data" alone gives
    // data/house.
    if (o.out.empty()) {
        o.out = o.assets / "house";
    }
    return true;
}

} // namespace

// Exit status: 2 for bad arguments, 1 when the scene does not load or a sheet is not written, else
// 0.
int main(int argc, char** argv) {
    Options o;
    std::string error;
    if (!parse(argc, argv, o, error)) {
        std::fprintf(stderr, "houseplan: %s\n%s", error.c_str(), kUsage);
        return 2;
    }
    auto world = vexa::makeWorld({o.assets, 1, true, nullptr});
    world->log().setStderrEnabled(false);
    std::vector<std::string> errors;
    if (!world->loadSceneNow(o.scene, &errors)) {
        std::fprintf(stderr, "houseplan: scene \"%s\" did not load:\n", o.scene.c_str());
        for (const auto& e : errors) {
            std::fprintf(stderr, "  %s\n", e.c_str());
        }
        return 1;
    }
    // A missing font is reported but does not stop the run; drawSheet then gets a null font.
    const auto font = engine::Font::load(engine::Font::defaultFile(o.assets), error, 32);
    if (!font) {
        std::fprintf(stderr, "houseplan: no labels (%s)\n", error.c_str());
    }
    std::error_code ec;
    std::filesystem::create_directories(o.out, ec);
    houseplan::View view;
    view.pixelsPerMetre = o.scale;
    int failures = 0;
    for (const houseplan::Sheet& sheet : houseplan::houseSheets()) {
        const auto shapes = houseplan::collectShapes(*world, sheet);
        const auto raster = houseplan::drawSheet(shapes, sheet, view, font.get());
        const auto file = o.out / ("plan-" + sheet.name + ".png");
        // A sheet that cannot be written is counted and the rest are still drawn.
        if (!engine::writePng(file, raster.pixels(), error)) {
            std::fprintf(stderr, "houseplan: %s\n", error.c_str());
            ++failures;
            continue;
        }
        std::printf("%s: %zu shapes\n", file.string().c_str(), shapes.size());
    }
    return failures == 0 ? 0 : 1;
}

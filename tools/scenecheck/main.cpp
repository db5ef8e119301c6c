// scenecheck: loads every shipped scene with every component type registered and reports each
// bad reference, field or type, and each mesh-merging object whose parents, rotation or scale
// would put its world-space merge out of place. CI runs it; a non-zero exit fails the build. Run on
// the whole scene set (no scene names given), it also reports each name that game code compares
// (tags, object names, clips) and no scene holds.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "app/Runtime.h"
#include "tools/scenecheck/HeldNames.h"
#include "tools/scenecheck/MergeRule.h"

int main(int argc, char** argv) {
    std::filesystem::path assets = argc > 1 ? argv[1] : vexa::defaultAssetRoot();
    std::vector<std::string> scenes;
    for (int i = 2; i < argc; ++i) {
        scenes.emplace_back(argv[i]);
    }
    const bool wholeSet = scenes.empty();
    if (wholeSet) {
        if (!std::filesystem::is_directory(assets / "scenes")) {
            std::printf("FAIL  no scenes folder in %s\n", assets.string().c_str());
            return 1;
        }
        // Scenes are the files directly in scenes/; sub-folders hold their included parts.
        for (const auto& e : std::filesystem::directory_iterator(assets / "scenes")) {
            if (e.is_regular_file() && e.path().extension() == ".json") {
                scenes.push_back(e.path().stem().string());
            }
        }
        std::sort(scenes.begin(), scenes.end());
    }
    int failures = 0;
    scenecheck::HeldNames held;
    for (const auto& name : scenes) {
        auto world = vexa::makeWorld({assets, 1, true, nullptr});
        world->log().setStderrEnabled(false);
        std::vector<std::string> errors;
        if (world->loadSceneNow(name, &errors)) {
            const int offIdentity = scenecheck::reportMergesOffIdentity(*world, name, stdout);
            failures += offIdentity;
            if (offIdentity == 0) {
                std::printf("ok    %s (%zu objects)\n", name.c_str(), world->objectCount());
            }
            held.collect(*world);
        } else {
            ++failures;
            std::printf("FAIL  %s\n", name.c_str());
            for (const auto& e : errors) {
                std::printf("      %s\n", e.c_str());
            }
        }
    }
    if (wholeSet) {
        failures += scenecheck::reportComparedNames(held, stdout);
    }
    return failures == 0 ? 0 : 1;
}

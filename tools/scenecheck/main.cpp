// scenecheck: loads every shipped scene with every component type registered and reports each
// bad reference, field or type. CI runs it; a non-zero exit fails the build.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "app/Runtime.h"

int main(int argc, char** argv) {
    std::filesystem::path assets = argc > 1 ? argv[1] : vexa::defaultAssetRoot();
    std::vector<std::string> scenes;
    for (int i = 2; i < argc; ++i) {
        scenes.emplace_back(argv[i]);
    }
    if (scenes.empty()) {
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
    for (const auto& name : scenes) {
        auto world = vexa::makeWorld({assets, 1, true, nullptr});
        world->log().setStderrEnabled(false);
        std::vector<std::string> errors;
        if (world->loadSceneNow(name, &errors)) {
            std::printf("ok    %s (%zu objects)\n", name.c_str(), world->objectCount());
        } else {
            ++failures;
            std::printf("FAIL  %s\n", name.c_str());
            for (const auto& e : errors) {
                std::printf("      %s\n", e.c_str());
            }
        }
    }
    return failures == 0 ? 0 : 1;
}

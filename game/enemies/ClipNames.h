#pragma once
// Clip assets live in a folder per actor ("vexa/Walk"), while the game plays them by their short
// names ("Walk"). A clip player names its states after the asset names, so each folder-qualified
// clip is added once more under its short name; clips already known by that name are left alone.
#include <string>
#include <vector>

#include "engine/anim/Animation.h"

namespace game {

inline void addShortClipNames(engine::Animation& animation) {
    std::vector<std::pair<std::string, std::shared_ptr<const engine::AnimationClip>>> aliases;
    for (const auto& ref : animation.clips) {
        const auto slash = ref.name.rfind('/');
        if (slash == std::string::npos || !ref.asset) {
            continue;
        }
        std::string shortName = ref.name.substr(slash + 1);
        if (!animation.findState(shortName)) {
            aliases.emplace_back(std::move(shortName), ref.asset);
        }
    }
    for (auto& [name, clip] : aliases) {
        animation.addClip(std::move(clip), std::move(name));
    }
}

} // namespace game

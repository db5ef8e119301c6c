/*
 * Registers the listed clips with the neighbouring Animation once, on awake, so later code can
 * play them by short name.
 */
#include "game/player/NamedClips.h"

#include <string>

#include "engine/anim/Animation.h"
#include "engine/core/World.h"
#include "game/common/Require.h"

namespace game {

// "player/" gives an empty name. The result points into `assetName` and must not outlive it.
std::string_view NamedClips::shortName(std::string_view assetName) {
    const size_t slash = assetName.rfind('/');
    return slash == std::string_view::npos ? assetName : assetName.substr(slash + 1);
}

void NamedClips::awake() {
    auto& anim = requireBeside<engine::Animation>(*this);
    for (const auto& ref : clips) {
        const std::string_view name = shortName(ref.name);
        // A state that already exists wins, so of two clips with the same short name the first
        // stays.
        if (ref.asset && !name.empty() && !anim.findState(name)) {
            anim.addClip(ref.asset, std::string(name));
        }
    }
}

void NamedClips::registerType(engine::World& world) {
    world.types().add<NamedClips>("NamedClips").field("clips", &NamedClips::clips);
}

} // namespace game

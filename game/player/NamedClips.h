#pragma once
// The player's clips live in their own folder (assets/clips/player/), so their asset names carry
// the folder ("player/HeadBobAnimation") while the game plays them by their own names
// ("HeadBobAnimation"). This gives the Animation on its object each listed clip under the name
// after the last '/'.
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Component.h"

namespace engine {
class World;
}

namespace game {

class NamedClips : public engine::Component {
public:
    std::vector<engine::AssetRef<engine::AnimationClip>> clips;

    void awake() override;

    static std::string_view shortName(std::string_view assetName);
    static void registerType(engine::World& world);
};

} // namespace game

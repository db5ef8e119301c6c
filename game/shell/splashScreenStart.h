#pragma once
// The splash: the maker's logo, a sound, a short smear of the logo, then the menu. It cannot be
// skipped.
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Assets.h"
#include "engine/core/Component.h"

namespace engine {
class Image;
class World;
} // namespace engine

namespace game {

class splashScreenStart : public engine::Component {
public:
    static constexpr double kBeforeSound = 3.4;
    static constexpr double kBeforeSmear = 2.0;
    static constexpr double kSmear = 0.05;
    static constexpr double kBeforeMenu = 5.0;

    engine::AssetRef<engine::AudioClip> sound; // not played
    engine::AssetRef<engine::AudioClip> sound2;
    std::string kestrovVanlig;   // the logo's sprite
    std::string kestrovUtsmetad; // the smeared logo's sprite
    engine::Handle<engine::Image> kestrov;

    void start() override;
    static void registerType(engine::World& world);

private:
    engine::Sequence run();
};

} // namespace game

/*
 * Runs the splash as one timed sequence that start launches and that ends by loading the menu. The
 * waits add up: sound at 3.4 seconds, smear at 5.4, normal logo again at 5.45, menu at 10.45.
 */
#include "game/shell/splashScreenStart.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "game/common/Require.h"

namespace game {

void splashScreenStart::start() {
    startSequence(run());
}

engine::Sequence splashScreenStart::run() {
    co_await engine::waitSeconds(kBeforeSound);
    requireBeside<engine::AudioSource>(*this).playOneShot(sound2);
    co_await engine::waitSeconds(kBeforeSmear);
    // The image is looked up anew after each wait, so no reference to it is held while other
    // frames run.
    require<engine::Image>(*this, "kestrov", kestrov).sprite = kestrovUtsmetad;
    co_await engine::waitSeconds(kSmear);
    require<engine::Image>(*this, "kestrov", kestrov).sprite = kestrovVanlig;
    co_await engine::waitSeconds(kBeforeMenu);
    world().loadScene("Menu");
}

void splashScreenStart::registerType(engine::World& world) {
    world.types()
        .add<splashScreenStart>("splashScreenStart")
        .field("sound", &splashScreenStart::sound)
        .field("sound2", &splashScreenStart::sound2)
        .field("kestrovVanlig", &splashScreenStart::kestrovVanlig)
        .field("kestrovUtsmetad", &splashScreenStart::kestrovUtsmetad)
        .field("kestrov", &splashScreenStart::kestrov);
}

} // namespace game

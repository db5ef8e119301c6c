#include "app/BackgroundPause.h"

#include "engine/audio/AudioService.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"

namespace vexa {

void BackgroundPause::input() {
    const auto* in = world_.findService<engine::Input>();
    const bool away = in && in->inBackground();
    if (away == holding_) {
        return;
    }
    holding_ = away;
    auto& time = world_.time();
    auto* audio = world_.findService<engine::AudioService>();
    if (away) {
        keptTimeScale_ = time.timeScale;
        keptSoundPause_ = audio && audio->paused();
        time.timeScale = 0;
        if (audio) {
            audio->setPaused(true);
        }
    } else {
        time.timeScale = keptTimeScale_;
        if (audio) {
            audio->setPaused(keptSoundPause_);
        }
    }
}

} // namespace vexa

/*
 * Turns the input's background flag and the ad's state into one held state that stops game time
 * and pauses audio, saving both on entry and restoring them on exit.
 */
#include "app/BackgroundPause.h"

#include "engine/audio/AudioService.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "game/shell/Advertising.h"

namespace vexa {

void BackgroundPause::input() {
    const auto* in = world_.findService<engine::Input>();
    const auto* ads = world_.findService<game::Advertising>();
    const bool away = (in && in->inBackground()) || (ads && ads->showing());
    auto& time = world_.time();
    // While held, a non-zero time scale can only have been set since the hold began, so it becomes
    // the pace to restore and time is stopped again.
    if (away && holding_ && time.timeScale != 0) {
        keptTimeScale_ = time.timeScale;
        time.timeScale = 0;
    }
    if (away == holding_) {
        return;
    }
    holding_ = away;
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

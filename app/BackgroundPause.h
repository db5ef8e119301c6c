#pragma once
// Off the screen the game holds still: when the window loses the focus, the app goes to the
// background or a full-screen ad covers the game (a phone's ad takes the screen the same way),
// game time stops (time scale 0) and every sound holds; coming back restarts both as they were, so
// a pause of the game's own stays a pause. A pace the game sets while held (leaving for the menu
// under an ad) is the pace it comes back to.
#include "engine/core/Service.h"

namespace engine {
class World;
}

namespace vexa {

class BackgroundPause : public engine::Service {
public:
    explicit BackgroundPause(engine::World& world) : world_(world) {}

    // Right after the input's own frame start, so the frame that sees the event holds.
    void input() override;
    bool holding() const { return holding_; }

private:
    engine::World& world_;
    bool holding_ = false;
    double keptTimeScale_ = 1;
    bool keptSoundPause_ = false;
};

} // namespace vexa

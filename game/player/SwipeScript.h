#pragma once
// A touch-gesture probe for development: a touch that begins far enough from where the last one
// ended, and soon enough after, writes "Right" or "Left" to the debug log for a mostly sideways
// jump. It changes nothing in the game.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class World;
}

namespace game {

class SwipeScript : public engine::Component {
public:
    static constexpr float kMinSwipeDistance = 50; // pixels: the jump must be longer
    static constexpr float kMaxSwipeTime = 3.5f;   // seconds: and begin sooner after the end

    engine::Handle<engine::GameObject> animationHolder; // not used

    void update() override;

    static void registerType(engine::World& world);

private:
    engine::Vec2 swipeStartPosition{0, 0}; // where the last touch ended
    double swipeStartTime = 0;             // and when, in game time
    bool swipeActive = false;              // a touch ended and none was cancelled since
    float minSwipeDistance = kMinSwipeDistance;
    float maxSwipeTime = kMaxSwipeTime;
};

} // namespace game

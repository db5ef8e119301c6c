/*
 * Watches the frame's touches and logs a direction when a new touch begins well to the side of
 * where the last one ended. The end of one touch stores position and time, and the beginning of a
 * later one is measured against them, so the gesture spans two touches and not one drag.
 */
#include "game/player/SwipeScript.h"

#include <cmath>

#include "engine/core/World.h"
#include "engine/input/Input.h"

namespace game {

void SwipeScript::update() {
    const double now = world().time().time;
    for (const engine::Touch& touch : world().service<engine::Input>().touches()) {
        switch (touch.phase) {
        case engine::TouchPhase::Ended:
            swipeActive = true;
            swipeStartTime = now;
            swipeStartPosition = touch.position;
            break;
        case engine::TouchPhase::Canceled:
            swipeActive = false;
            break;
        case engine::TouchPhase::Began: {
            // Judged against the last end point until another touch ends or one is cancelled.
            const engine::Vec2 offset = touch.position - swipeStartPosition;
            // The active flag keeps the initial (0, 0) from counting as an end point. From (100,
            // 200) to (180, 230) the offset is (80, 30), about 85 pixels long and wider than high,
            // so it logs "Right"; an exact diagonal logs nothing.
            if (swipeActive && now - swipeStartTime < maxSwipeTime &&
                glm::length(offset) > minSwipeDistance && std::abs(offset.x) > std::abs(offset.y)) {
                world().log().debug(offset.x > 0 ? "Right" : "Left");
            }
            break;
        }
        case engine::TouchPhase::Moved:
        case engine::TouchPhase::Stationary:
            break;
        }
    }
}

void SwipeScript::registerType(engine::World& world) {
    world.types()
        .add<SwipeScript>("SwipeScript")
        .field("animationHolder", &SwipeScript::animationHolder);
}

} // namespace game

#pragma once
// The one rule of every hint timer: a flag runs it, a float counts seconds up, and once the
// count passes the limit the timer resets and the hint goes away. The owning component keeps the
// flag and the float as its own public fields (other components start a hint by writing them).

namespace game {

// Advances a running timer by `dt`; returns true in the frame it runs out (timer back to 0, flag
// cleared), when the owner hides its hint.
inline bool tickHintTimer(bool& running, float& timer, float dt, float limit) {
    if (!running) {
        return false;
    }
    timer += dt;
    if (timer > limit) {
        timer = 0;
        running = false;
        return true;
    }
    return false;
}

} // namespace game

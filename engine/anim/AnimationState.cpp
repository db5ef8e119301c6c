/*
 * Moves one clip's playhead, reports the events it crosses, and fades the clip's weight. advance
 * cuts a step into passes at the clip's ends, lets collect gather the events of each stretch, and
 * then ends, holds, wraps or turns according to the wrap mode. includeStart_ carries from one step
 * to the next whether events exactly at time_ are still due; begin and setTime raise it. The
 * weight runs separately: fadeTo sets a rate and advanceFade applies it.
 */
#include "engine/anim/AnimationState.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine {

namespace {
// A pathological step (a very short looping clip after a long hitch) stops firing events after
// this many passes and only keeps the playhead where it belongs.
constexpr int kMaxPassesPerStep = 100;
} // namespace

AnimationState::AnimationState(std::string name, std::shared_ptr<const AnimationClip> clip)
    : name_(std::move(name)), clip_(std::move(clip)) {
    if (!clip_) {
        throw std::invalid_argument("animation state \"" + name_ + "\" has no clip");
    }
    wrapMode_ = clip_->wrapMode();
}

void AnimationState::setTime(double seconds) {
    time_ = std::isfinite(seconds) ? std::clamp(seconds, 0.0, length()) : 0.0;
    // A held ClampForever pose is released, so the next step moves again from the new time.
    clampedAt_ = 0;
    includeStart_ = true;
}

void AnimationState::setSpeed(float speed) {
    if (std::isfinite(speed)) {
        speed_ = speed;
    }
}

void AnimationState::setWrapMode(WrapMode mode) {
    wrapMode_ = mode;
    // Even an unchanged mode releases a held pose; the next step then reaches the end again and
    // counts one more pass.
    clampedAt_ = 0;
}

void AnimationState::setWeight(float weight) {
    if (std::isfinite(weight)) {
        weight_ = std::max(weight, 0.0f);
        // A weight set by hand cancels a fade in progress, which would otherwise overwrite it.
        fading_ = false;
    }
}

void AnimationState::setClip(std::shared_ptr<const AnimationClip> clip) {
    if (!clip) {
        return;
    }
    clip_ = std::move(clip);
    time_ = std::min(time_, length());
}

void AnimationState::begin() {
    enabled_ = true;
    direction_ = 1;
    clampedAt_ = 0;
    passes_ = 0;
    includeStart_ = true;
    if (speed_ < 0 && time_ <= 0) {
        time_ = length();
    } else if (speed_ > 0 && time_ >= length()) {
        time_ = 0;
    }
}

void AnimationState::stop() {
    enabled_ = false;
    time_ = 0;
    weight_ = 0;
    fading_ = false;
    clampedAt_ = 0;
    includeStart_ = false;
}

void AnimationState::collect(double from, double to, bool includeFrom,
                             std::vector<const AnimationEvent*>& fired) const {
    const auto& events = clip_->events();
    if (to >= from) {
        for (const auto& e : events) {
            // The start is left out and the end included, so steps 0.2 to 0.5 and 0.5 to 0.7 fire
            // an event at 0.5 once. includeFrom adds the start when a pass begins there.
            if ((e.time > from || (includeFrom && e.time == from)) && e.time <= to) {
                fired.push_back(&e);
            }
        }
    } else {
        for (auto it = events.rbegin(); it != events.rend(); ++it) {
            if ((it->time < from || (includeFrom && it->time == from)) && it->time >= to) {
                fired.push_back(&*it);
            }
        }
    }
}

AnimationState::Step AnimationState::advance(double clipSeconds,
                                             std::vector<const AnimationEvent*>& fired) {
    const double length = clip_->length();
    if (!std::isfinite(clipSeconds) || clipSeconds == 0) {
        if (includeStart_) {
            collect(time_, time_, true, fired);
            includeStart_ = false;
        }
        return Step::Playing;
    }
    // On the way back of a ping-pong, a negative speed gives -1 * -1 = 1 and the playhead runs
    // forwards.
    int dir = (clipSeconds < 0 ? -1 : 1) * direction_;
    if (clampedAt_ != 0) {
        if (dir == clampedAt_) {
            return Step::Playing; // holding the end pose
        }
        clampedAt_ = 0; // the speed turned round: leave the end again
    }
    double remaining = std::abs(clipSeconds);
    int passesThisStep = 0;
    while (true) {
        const double boundary = dir > 0 ? length : 0.0;
        const double distance = std::abs(boundary - time_);
        // Landing exactly on the boundary is not less, so it completes the pass in this step. A
        // loop of length 1 at 0.8 stepped by 0.5 spends 0.2 reaching the end, then moves from 0 to
        // 0.3.
        if (remaining < distance) {
            const double to = time_ + dir * remaining;
            collect(time_, to, includeStart_, fired);
            time_ = to;
            includeStart_ = false;
            return Step::Playing;
        }
        collect(time_, boundary, includeStart_, fired);
        remaining -= distance;
        time_ = boundary;
        ++passes_;
        switch (wrapMode_) {
        case WrapMode::Once:
            includeStart_ = false;
            return Step::Ended;
        case WrapMode::ClampForever:
            includeStart_ = false;
            clampedAt_ = dir;
            return Step::Playing;
        case WrapMode::Loop:
            time_ = dir > 0 ? 0.0 : length;
            includeStart_ = true;
            break;
        case WrapMode::PingPong:
            direction_ = -direction_;
            dir = -dir;
            includeStart_ = false; // the turning point's events fired as the leg ended
            break;
        }
        if (++passesThisStep >= kMaxPassesPerStep) {
            // A ping-pong is skipped in pairs of legs, which keeps direction_ right. With length
            // 0.5 and 3.2 seconds left the cycle is 1, so 3 cycles go, 6 passes are added and 0.2
            // seconds remain.
            const double cycle = wrapMode_ == WrapMode::PingPong ? 2 * length : length;
            const double skipped = std::floor(remaining / cycle);
            passes_ += static_cast<int>(
                std::min(skipped * (cycle / length), 1e9)); // whole passes left out
            remaining -= skipped * cycle;
            passesThisStep = 0;
        }
    }
}

void AnimationState::fadeTo(float target, double seconds) {
    target = std::isfinite(target) ? std::max(target, 0.0f) : 0.0f;
    if (!(seconds > 0)) {
        weight_ = target;
        fading_ = false;
        return;
    }
    fading_ = true;
    fadeTarget_ = target;
    // From 0.25 to 1 over 0.5 seconds gives 1.5 per second.
    fadeRate_ = std::abs(static_cast<double>(target) - weight_) / seconds;
}

bool AnimationState::advanceFade(double seconds) {
    if (!fading_) {
        return false;
    }
    const double step = fadeRate_ * std::max(seconds, 0.0);
    const double w = weight_;
    const double target = fadeTarget_;
    if (std::abs(target - w) <= step) {
        weight_ = fadeTarget_;
        fading_ = false;
        return weight_ == 0.0f;
    }
    weight_ = static_cast<float>(w + (target > w ? step : -step));
    return false;
}

} // namespace engine

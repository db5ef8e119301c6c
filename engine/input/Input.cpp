/*
 * Turns the events fed between two frames into one steady snapshot per frame. Touch events queue
 * in a pending list, and input() replays them over the live touches, giving each finger a phase
 * and a movement and holding back what does not fit. Button commands, the back key and focus
 * changes are double-buffered: feeders write the next copy, and input() shifts it into the one
 * readers see. Axes, drags and keys skip that step, so a write to them shows at once and lasts
 * until overwritten.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <utility>

namespace engine {

float Input::sum(const Sources& sources, std::string_view name) {
    auto it = sources.find(name);
    if (it == sources.end()) {
        return 0;
    }
    float total = 0;
    for (const auto& [source, v] : it->second) {
        total += v;
    }
    return total;
}

// Entries are overwritten, never removed, so a source lets go of an axis by writing 0. Strings are
// built only for a new axis or source.
void Input::write(Sources& sources, std::string_view name, std::string_view source, float value) {
    auto it = sources.find(name);
    if (it == sources.end()) {
        it = sources.emplace(std::string(name), std::map<std::string, float, std::less<>>{}).first;
    }
    if (auto s = it->second.find(source); s != it->second.end()) {
        s->second = value;
    } else {
        it->second.emplace(std::string(source), value);
    }
}

float Input::axis(std::string_view name) const {
    // Clamped after adding, so 1 and -1 cancel to 0, while 0.8 and 0.7 stop at 1.
    return std::clamp(sum(axes_, name), -1.0f, 1.0f);
}

float Input::axisDrag(std::string_view name) const {
    return sum(drags_, name);
}

float Input::axisTravel(std::string_view name, float seconds) const {
    // The negated test also returns 0 for NaN. Otherwise a held 0.5 over 0.02 s plus a drag of
    // 0.03 gives 0.04.
    if (!(seconds > 0)) {
        return 0;
    }
    return axis(name) * seconds + axisDrag(name);
}

void Input::setAxis(std::string_view name, std::string_view source, float value) {
    write(axes_, name, source, value);
}

void Input::setAxisDrag(std::string_view name, std::string_view source, float travel) {
    write(drags_, name, source, travel);
}

// The pointer leads into touches_, so it must not be kept past the next input(), which erases and
// appends there.
const Touch* Input::touchByFinger(int fingerId) const {
    for (const auto& t : touches_) {
        if (t.fingerId == fingerId) {
            return &t;
        }
    }
    return nullptr;
}

void Input::touchDown(int fingerId, Vec2 position) {
    pending_.push_back({fingerId, position, PendingTouch::Kind::Down});
}

void Input::touchMove(int fingerId, Vec2 position) {
    pending_.push_back({fingerId, position, PendingTouch::Kind::Move});
}

void Input::touchUp(int fingerId, Vec2 position) {
    pending_.push_back({fingerId, position, PendingTouch::Kind::Up});
}

void Input::touchCancel(int fingerId, Vec2 position) {
    pending_.push_back({fingerId, position, PendingTouch::Kind::Cancel});
}

bool Input::keyHeld(std::string_view key) const {
    auto it = keys_.find(key);
    return it != keys_.end() && it->second;
}

void Input::setKey(std::string_view key, bool held) {
    keys_[std::string(key)] = held;
}

void Input::input() {
    // Touches that ended last frame are gone; the others rest unless moved below.
    std::erase_if(touches_, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    for (auto& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {0, 0};
    }
    // One phase per finger per frame: a down and an up fed in the same frame give a began now
    // and the ended in the next frame.
    std::vector<PendingTouch> later;
    std::vector<int> touched;
    for (const auto& p : pending_) {
        // Once a finger is in `touched`, all its further events wait, which keeps them in order.
        if (std::find(touched.begin(), touched.end(), p.fingerId) != touched.end()) {
            later.push_back(p);
            continue;
        }
        Touch* t = nullptr;
        for (auto& e : touches_) {
            if (e.fingerId == p.fingerId) {
                t = &e;
            }
        }
        switch (p.kind) {
        case PendingTouch::Kind::Down:
            // A down for a finger already listed counts as a move, so no finger appears twice.
            if (t) {
                t->deltaPosition = p.position - t->position;
                t->position = p.position;
                t->phase = TouchPhase::Moved;
            } else {
                touches_.push_back({p.fingerId, p.position, {0, 0}, TouchPhase::Began});
            }
            touched.push_back(p.fingerId);
            break;
        case PendingTouch::Kind::Move:
            if (t) {
                // Deltas add up: x going from 10 to 14 and then to 20 gives 4 + 6 = 10.
                t->deltaPosition += p.position - t->position;
                t->position = p.position;
                if (t->phase != TouchPhase::Began) {
                    t->phase = TouchPhase::Moved;
                }
            }
            // Several moves in one frame merge into one.
            break;
        case PendingTouch::Kind::Up:
        case PendingTouch::Kind::Cancel:
            if (t) {
                t->deltaPosition += p.position - t->position;
                t->position = p.position;
                t->phase =
                    p.kind == PendingTouch::Kind::Up ? TouchPhase::Ended : TouchPhase::Canceled;
                touched.push_back(p.fingerId);
            }
            break;
        }
    }
    // Held-back events lead the next frame's queue, ahead of whatever is fed from now on.
    pending_ = std::move(later);
    buttons_ = std::move(buttonsNext_);
    buttonsNext_.clear();
    backPressed_ = std::exchange(backPressedNext_, false);
    background_ = std::exchange(backgroundNext_, false);
    foreground_ = std::exchange(foregroundNext_, false);
    // A lasting state, so it is copied without a reset, unlike the one-frame flags above.
    inBackground_ = inBackgroundNext_;
}

} // namespace engine

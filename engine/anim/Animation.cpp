/*
 * Plays animation clips on a game object by name, leaving the clip states and the playback itself
 * to player_. The clips and clip fields are the source: calls that start, look up, count or sample
 * clips first run syncStates(), which adds the missing states and loads clips given only by name.
 * The component joins the service when enabled and leaves it when disabled or destroyed, and
 * advanceAnimation() moves the player on.
 */
#include "engine/anim/Animation.h"

#include "engine/core/World.h"

namespace engine {

int64_t Animation::frame() const {
    return world().time().frameCount;
}

void Animation::addState(const AssetRef<AnimationClip>& ref) {
    if (ref.asset) {
        // Called for every play and look-up: a clip already in place costs no copy of its name.
        if (AnimationState* s = player_.find(ref.name); !s || s->sharedClip() != ref.asset) {
            player_.add(ref.name, ref.asset);
        }
        return;
    }
    // A name that was reported before is not loaded again, so a missing file costs one attempt and
    // one log line, not one for every play. play() and crossFade() write to the same set.
    if (ref.name.empty() || player_.find(ref.name) || reported_.contains(ref.name)) {
        return;
    }
    std::string error;
    if (auto loaded = world().assets().load<AnimationClip>(ref.name, error)) {
        player_.add(ref.name, std::move(loaded));
    } else if (reported_.insert(ref.name).second) {
        world().log().error("\"" + gameObject().path() + "\": Animation: " + error);
    }
}

void Animation::syncStates() {
    for (const auto& ref : clips) {
        addState(ref);
    }
    addState(clip);
}

bool Animation::play() {
    if (clip.name.empty()) {
        return false;
    }
    return play(clip.name);
}

bool Animation::play(std::string_view name) {
    syncStates();
    if (player_.play(name, frame())) {
        return true;
    }
    // insert().second is true only the first time, so a script that plays an unknown name every
    // frame warns once.
    if (reported_.insert(std::string(name)).second) {
        world().log().warning("\"" + gameObject().path() + "\": Animation: no clip named \"" +
                              std::string(name) + "\" to play");
    }
    return false;
}

bool Animation::crossFade(std::string_view name, float fadeLength) {
    syncStates();
    if (player_.crossFade(name, fadeLength, frame())) {
        return true;
    }
    if (reported_.insert(std::string(name)).second) {
        world().log().warning("\"" + gameObject().path() + "\": Animation: no clip named \"" +
                              std::string(name) + "\" to cross-fade to");
    }
    return false;
}

void Animation::stop() {
    player_.stop();
}

void Animation::stop(std::string_view name) {
    player_.stop(name);
}

AnimationState& Animation::state(std::string_view name) {
    if (AnimationState* s = findState(name)) {
        return *s;
    }
    throw NullReferenceError("Animation of \"" + gameObject().path() + "\" has no clip \"" +
                             std::string(name) + "\"");
}

AnimationState* Animation::findState(std::string_view name) {
    syncStates();
    return player_.find(name);
}

AnimationState& Animation::addClip(std::shared_ptr<const AnimationClip> c, std::string name) {
    if (!c) {
        throw NullReferenceError("Animation::addClip(\"" + name + "\"): no clip");
    }
    bool listed = false;
    // An entry of that name gets the new asset instead of a second entry, so a later syncStates()
    // finds the same clip in the list and in the player.
    for (auto& ref : clips) {
        if (ref.name == name) {
            ref.asset = c;
            listed = true;
        }
    }
    if (!listed) {
        // Copies name and c, because both are still needed for the move into the player below.
        clips.push_back(AssetRef<AnimationClip>{name, c});
    }
    return player_.add(std::move(name), std::move(c));
}

size_t Animation::clipCount() {
    syncStates();
    return player_.size();
}

void Animation::sample() {
    syncStates();
    player_.sample(*this);
}

void Animation::onEnable() {
    joinService();
    // Objects built in code get their clips after this first call; start() covers them.
    if (autoPlayReady_ && playAutomatically) {
        play();
    }
}

void Animation::start() {
    // Set before playing and never cleared, so each later activation plays from onEnable() while
    // the first one waits for this call.
    autoPlayReady_ = true;
    if (playAutomatically) {
        play();
    }
}

void Animation::onDisable() {
    leaveService();
}

void Animation::onDestroy() {
    leaveService();
}

void Animation::advanceAnimation(double dt, int64_t frameCount) {
    player_.advance(*this, dt, frameCount);
}

} // namespace engine

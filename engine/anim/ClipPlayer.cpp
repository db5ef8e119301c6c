/*
 * Plays named clips on one object and turns them into transform values and event calls. play,
 * crossFade and stop only change states and stamp frame numbers; transforms are written later, by
 * advance or sample. advance works in a fixed order: move playheads and queue crossed events,
 * write the blended pose, stop finished clips, then call the event handlers. Slots persist between
 * frames, while the blend, fired and pending lists are members so that their buffers are reused.
 */
#include "engine/anim/ClipPlayer.h"

#include "engine/core/Component.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"

namespace engine {

namespace {

enum Channel { kPosition = 0, kRotation = 1, kScale = 2 };

// Any track that is neither a rotation nor a scale counts as position. The result tells writePose
// which member of a Blend to accumulate and which setter to call.
int channelOf(const AnimationTrack& track) {
    if (track.animatesRotation()) {
        return kRotation;
    }
    return track.property() == TrackProperty::Scale ? kScale : kPosition;
}

std::string ownerName(const Component& owner) {
    return "\"" + owner.gameObject().path() + "\": " + owner.typeName();
}

} // namespace

// The returned reference survives later adds because the state lives on the heap; a Slot pointer
// does not, since slots_ may reallocate.
AnimationState& ClipPlayer::add(std::string name, std::shared_ptr<const AnimationClip> clip) {
    if (Slot* slot = findSlot(name)) {
        if (slot->state->sharedClip() != clip) {
            slot->state->setClip(std::move(clip));
            slot->bindings.clear();
            // Bindings are indexed by track of the old clip. Resetting the pointer as well makes
            // resolve rebuild them even if the new clip sits at the old one's address, where
            // comparing addresses alone would index an empty vector.
            slot->boundClip = nullptr;
        }
        return *slot->state;
    }
    Slot slot;
    slot.state = std::make_unique<AnimationState>(std::move(name), std::move(clip));
    slots_.push_back(std::move(slot));
    return *slots_.back().state;
}

ClipPlayer::Slot* ClipPlayer::findSlot(std::string_view name) {
    for (auto& s : slots_) {
        if (s.state->name() == name) {
            return &s;
        }
    }
    return nullptr;
}

const ClipPlayer::Slot* ClipPlayer::findSlot(std::string_view name) const {
    for (const auto& s : slots_) {
        if (s.state->name() == name) {
            return &s;
        }
    }
    return nullptr;
}

AnimationState* ClipPlayer::find(std::string_view name) const {
    const Slot* s = findSlot(name);
    return s ? s->state.get() : nullptr;
}

void ClipPlayer::start(Slot& slot, int64_t frame) {
    slot.state->begin();
    slot.startedFrame = frame;
}

bool ClipPlayer::play(std::string_view name, int64_t frame) {
    Slot* target = findSlot(name);
    // An unknown name returns before anything is stopped, so a failed call leaves the current
    // playback alone.
    if (!target) {
        return false;
    }
    for (auto& s : slots_) {
        if (&s != target) {
            s.state->stop();
        }
    }
    if (!target->state->enabled()) {
        start(*target, frame);
    }
    target->state->setWeight(1);
    return true;
}

bool ClipPlayer::crossFade(std::string_view name, double seconds, int64_t frame) {
    // Written as a negation so that NaN, like zero and negative durations, becomes an immediate
    // switch.
    if (!(seconds > 0)) {
        return play(name, frame);
    }
    Slot* target = findSlot(name);
    if (!target) {
        return false;
    }
    for (auto& s : slots_) {
        if (&s != target && s.state->enabled()) {
            s.state->fadeTo(0, seconds);
            s.fadeFrame = frame;
        }
    }
    if (!target->state->enabled()) {
        start(*target, frame);
        // Only a newly started clip begins at weight 0. One that is still fading out keeps its
        // present weight here, so reversing a fade causes no jump.
        target->state->setWeight(0);
    }
    target->state->fadeTo(1, seconds);
    // The stamp makes an advance in this same frame skip the fade step, so the fade first moves
    // with the next frame's dt.
    target->fadeFrame = frame;
    return true;
}

void ClipPlayer::stop() {
    for (auto& s : slots_) {
        s.state->stop();
    }
}

bool ClipPlayer::stop(std::string_view name) {
    Slot* s = findSlot(name);
    if (!s) {
        return false;
    }
    s->state->stop();
    return true;
}

bool ClipPlayer::isPlaying(std::string_view name) const {
    const Slot* s = findSlot(name);
    return s && s->state->enabled();
}

bool ClipPlayer::isPlaying() const {
    for (const auto& s : slots_) {
        if (s.state->enabled()) {
            return true;
        }
    }
    return false;
}

bool ClipPlayer::isFading() const {
    for (const auto& s : slots_) {
        if (s.state->enabled() && s.state->isFading()) {
            return true;
        }
    }
    return false;
}

void ClipPlayer::advance(Component& owner, double dt, int64_t frame) {
    bool any = false;
    for (auto& slot : slots_) {
        AnimationState& s = *slot.state;
        // Cleared before the enabled check, so that a flag left from an earlier step cannot stop a
        // clip in the loop further down.
        slot.ended = false;
        slot.fadedOut = false;
        if (!s.enabled()) {
            continue;
        }
        any = true;
        fired_.clear();
        // For example, dt 0.02 at speed 1.5 moves the playhead by 0.03, but by 0 in the frame the
        // clip was started.
        const double move = slot.startedFrame == frame ? 0.0 : dt * s.speed();
        slot.ended = s.advance(move, fired_) == AnimationState::Step::Ended;
        for (const AnimationEvent* e : fired_) {
            pending_.push_back({s.sharedClip(), e, &s});
        }
        if (slot.fadeFrame != frame) {
            slot.fadedOut = s.advanceFade(dt);
        }
    }
    if (!any) {
        return;
    }
    // Must come before the stops: writePose skips disabled states, so a one-shot stopped first
    // would never show its final pose.
    writePose(owner);
    // Stopping before dispatch lets a handler see an ended clip as not playing and start it again
    // without this loop undoing that.
    for (auto& slot : slots_) {
        if (slot.ended || slot.fadedOut) {
            slot.state->stop();
        }
    }
    dispatch(owner);
}

void ClipPlayer::sample(Component& owner) {
    writePose(owner);
}

// Finds the transform a track drives, caching it per track. When the cached handle yields nothing,
// the path is looked up again, so a child that is added or replaced later gets picked up. A
// missing child is retried on every call but logged once; a successful lookup rearms the warning.
Transform* ClipPlayer::resolve(Slot& slot, size_t track, Component& owner) {
    const AnimationClip& clip = slot.state->clip();
    if (slot.boundClip != &clip) {
        slot.bindings.assign(clip.tracks().size(), Binding{});
        slot.boundClip = &clip;
    }
    Binding& b = slot.bindings[track];
    if (Transform* t = b.target.get()) {
        return t;
    }
    const std::string& path = clip.tracks()[track].path();
    Transform* t = path.empty() ? &owner.transform() : owner.transform().find(path);
    if (!t) {
        if (!b.reported) {
            b.reported = true;
            owner.world().log().warning(ownerName(owner) + ": clip \"" + slot.state->name() +
                                        "\" animates \"" + path +
                                        "\", which is not a child of the object");
        }
        return nullptr;
    }
    b.target = Handle<Transform>(t->gameObject().handle());
    b.reported = false;
    return t;
}

// Accumulates weighted samples in one Blend per transform and channel, then writes each result
// once.
void ClipPlayer::writePose(Component& owner) {
    blends_.clear();
    for (auto& slot : slots_) {
        const AnimationState& s = *slot.state;
        const float w = s.weight();
        // Rejecting zero, negative and NaN weights also guarantees that the division by the summed
        // weight below has a positive divisor.
        if (!s.enabled() || !(w > 0)) {
            continue;
        }
        const auto& tracks = s.clip().tracks();
        for (size_t i = 0; i < tracks.size(); ++i) {
            Transform* target = resolve(slot, i, owner);
            if (!target) {
                continue;
            }
            const AnimationTrack& track = tracks[i];
            const int channel = channelOf(track);
            Blend* blend = nullptr;
            for (auto& b : blends_) {
                if (b.target == target && b.channel == channel) {
                    blend = &b;
                    break;
                }
            }
            if (channel == kRotation) {
                Quat q = track.sampleRotation(s.time());
                if (!blend) {
                    blends_.push_back({target, channel, Vec3(0), q * w, w});
                    continue;
                }
                // Both signs of a quaternion are the same rotation: add the one on the same
                // side so that the weighted sum does not cancel out.
                if (glm::dot(blend->rotation, q) < 0) {
                    q = -q;
                }
                blend->rotation += q * w;
                blend->weight += w;
            } else {
                const Vec3 v = track.sampleVector(s.time());
                if (!blend) {
                    blends_.push_back({target, channel, v * w, Quat(1, 0, 0, 0), w});
                    continue;
                }
                blend->vector += v * w;
                blend->weight += w;
            }
        }
    }
    // Weights are shares among the clips that animate a property: during a cross-fade the
    // pose moves from one clip's to the other's whatever the weights add up to.
    for (const auto& b : blends_) {
        Transform& t = *b.target;
        switch (b.channel) {
        case kPosition:
            // With x = 4 at weight 0.25 and x = 10 at weight 0.5, the sum is 6 and the result 6 /
            // 0.75 = 8. A lone clip therefore gives its full value at any weight. The setter is
            // skipped when nothing changed.
            if (const Vec3 v = b.vector / b.weight; t.localPosition() != v) {
                t.setLocalPosition(v);
            }
            break;
        case kScale:
            if (const Vec3 v = b.vector / b.weight; t.localScale() != v) {
                t.setLocalScale(v);
            }
            break;
        default:
            // Normalizing replaces the division by weight, since a positive scale does not change
            // which rotation a quaternion stands for.
            if (const Quat q = normalizedOrIdentity(b.rotation); t.localRotation() != q) {
                t.setLocalRotation(q);
            }
            break;
        }
    }
}

void ClipPlayer::dispatch(Component& owner) {
    if (pending_.empty()) {
        return;
    }
    std::vector<PendingEvent> events;
    // Iterating a local list keeps the loop valid if a handler queues further events or destroys
    // this player along with its owner.
    events.swap(pending_);
    // A handler may destroy the animated object on the spot; the handle says when it has.
    const HandleBase self = owner.handle();
    World& world = owner.world();
    GameObject& object = owner.gameObject();
    for (const auto& e : events) {
        bool heard = false;
        // The handle is tested first because object dangles once the owner is gone. Indexing with
        // a fresh size each round tolerates handlers that add or remove components, which would
        // invalidate iterators.
        for (size_t i = 0; self.raw() && i < object.components().size(); ++i) {
            Component& c = *object.components()[i];
            if (c.isDestroyed()) {
                continue;
            }
            const auto* method = c.type().method(e.event->method);
            if (!method) {
                continue;
            }
            heard = true;
            world.guarded(c, "animation event", [&] { (*method)(c); });
        }
        // Returns before unheard_, slots_ or pending_ is touched, as these may have died with the
        // owner.
        if (!self.raw()) {
            return;
        }
        // Keyed by method name alone, so two clips calling the same missing method produce one
        // warning.
        if (!heard && unheard_.insert(e.event->method).second) {
            std::string clipName = "?"; // its state may have gone in an earlier handler
            for (const auto& slot : slots_) {
                // The state pointer is only compared, never dereferenced, because the state may no
                // longer exist.
                if (slot.state.get() == e.state) {
                    clipName = slot.state->name();
                }
            }
            world.log().warning(ownerName(owner) + ": clip \"" + clipName + "\" calls \"" +
                                e.event->method + "\", which no component of the object has");
        }
    }
    // If handlers queued new events, those stay for the next dispatch and the old buffer is
    // dropped. Otherwise, clearing releases the held clips before the buffer is handed back.
    if (pending_.empty()) {
        events.clear();
        pending_.swap(events); // keep the buffer
    }
}

} // namespace engine

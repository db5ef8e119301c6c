#pragma once
// The clip player shared by Animation and Animator: named clip states, play / cross-fade / stop,
// and the one piece of code that moves playheads, blends the poses of the playing clips onto the
// transforms under the animated object and fires the clip events.
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationState.h"
#include "engine/core/Handle.h"

namespace engine {

class Component;
class Transform;

class ClipPlayer {
public:
    // A new state, or the existing one of that name with its clip swapped.
    AnimationState& add(std::string name, std::shared_ptr<const AnimationClip> clip);
    AnimationState* find(std::string_view name) const;
    size_t size() const { return slots_.size(); }
    AnimationState& at(size_t i) const { return *slots_.at(i).state; }

    // `frame` is the world's frame count: a clip started in a frame shows its first pose in that
    // frame's advance and moves from the next one on, so it is playing throughout the frame it
    // was started in.
    //
    // Plays `name` at full weight and stops every other clip. A clip that is already playing
    // goes on from where it is. False when there is no such clip.
    bool play(std::string_view name, int64_t frame);
    // Fades `name` in and every other playing clip out over `seconds`; clips that reach weight
    // 0 stop. A clip that is not playing starts as play() would start it.
    bool crossFade(std::string_view name, double seconds, int64_t frame);
    void stop();
    bool stop(std::string_view name);
    bool isPlaying(std::string_view name) const;
    bool isPlaying() const;
    bool isFading() const;

    // One frame: moves the playing clips by dt (scaled game seconds) times their speeds, writes
    // the blended pose to the transforms found under `owner`'s object, stops the one-shots that
    // ended, then calls the events crossed on every component of `owner`'s object. `owner` may
    // be gone when this returns (an event handler can destroy it); nothing touches it after the
    // handler that did.
    void advance(Component& owner, double dt, int64_t frame);
    // Writes the current pose of the playing clips without moving them.
    void sample(Component& owner);

private:
    struct Binding {
        Handle<Transform> target;
        bool reported = false; // a missing child was logged once
    };
    struct Slot {
        std::unique_ptr<AnimationState> state;
        std::vector<Binding> bindings; // one per track of `boundClip`
        const AnimationClip* boundClip = nullptr;
        int64_t startedFrame = -1;
        int64_t fadeFrame = -1;
        bool ended = false;    // a one-shot reached its end in this step
        bool fadedOut = false; // a fade to weight 0 completed in this step
    };
    // The clip is held so that its event outlives a handler that swaps clips; nothing is
    // copied, so a step with events allocates nothing.
    struct PendingEvent {
        std::shared_ptr<const AnimationClip> clip;
        const AnimationEvent* event;
        const AnimationState* state;
    };
    // A blended value of one property of one transform.
    struct Blend {
        Transform* target;
        int channel; // 0 position, 1 rotation, 2 scale
        Vec3 vector;
        Quat rotation;
        float weight;
    };

    Slot* findSlot(std::string_view name);
    const Slot* findSlot(std::string_view name) const;
    void start(Slot& slot, int64_t frame);
    Transform* resolve(Slot& slot, size_t track, Component& owner);
    void writePose(Component& owner);
    void dispatch(Component& owner);

    std::vector<Slot> slots_;
    std::vector<Blend> blends_;                  // scratch
    std::vector<const AnimationEvent*> fired_;   // scratch
    std::vector<PendingEvent> pending_;          // events of this step, called after the pose
    std::set<std::string, std::less<>> unheard_; // event methods nobody handles, logged once
};

} // namespace engine

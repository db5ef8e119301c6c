#pragma once
// The playhead of one clip inside a clip player: time, speed, weight and wrap mode, and which
// events the playhead crosses as it moves.
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"

namespace engine {

// Playback state of one clip. Game code reads and changes it through Animation::state(name).
//
// Events: a pass is one run of the playhead from one end of the clip to the other (each loop,
// each ping-pong leg). An event fires once per pass, when the playhead reaches or crosses its
// time in the direction it moves; an event at the very start of a pass fires when the pass
// begins. However long a step is, every pass it covers fires its events in order.
class AnimationState {
public:
    AnimationState(std::string name, std::shared_ptr<const AnimationClip> clip);

    const std::string& name() const { return name_; }
    const AnimationClip& clip() const { return *clip_; }
    const std::shared_ptr<const AnimationClip>& sharedClip() const { return clip_; }
    double length() const { return clip_->length(); }

    // Seconds into the clip, always within 0..length (a looping clip wraps, it does not count
    // up). Setting it moves the playhead; events at the new time fire on the next step.
    double time() const { return time_; }
    void setTime(double seconds);
    double normalizedTime() const { return time_ / length(); }
    void setNormalizedTime(double fraction) { setTime(fraction * length()); }

    // Clip seconds per game second; negative plays backwards (a one-shot then ends at time 0).
    // Non-finite values are ignored.
    float speed() const { return speed_; }
    void setSpeed(float speed);

    WrapMode wrapMode() const { return wrapMode_; }
    void setWrapMode(WrapMode mode);

    // Share of this clip in the blended pose, normally 0..1.
    float weight() const { return weight_; }
    void setWeight(float weight);

    // Whether the clip is playing. Setting it false pauses the clip where it is; true resumes it.
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }

    // Passes completed since the clip was started (loops of a looping clip, legs of a
    // ping-pong one).
    int completedPasses() const { return passes_; }
    bool isFading() const { return fading_; }

    // ---- driven by the clip player ----------------------------------------------------------

    enum class Step { Playing, Ended };

    // Starts a stopped clip from where it stands. A clip standing at the end it is heading for
    // (time 0 with a negative speed, the length with a positive one) starts from the other end,
    // so a door clip played backwards runs from open to closed.
    void begin();
    // Not playing, time 0, weight 0.
    void stop();
    // Moves the playhead by `clipSeconds` (the frame time times the speed; 0 only fires the
    // events at the start of a pass that just began) and appends the events crossed, in the
    // order crossed. Ended: a one-shot reached its end; the playhead stands at that end.
    Step advance(double clipSeconds, std::vector<const AnimationEvent*>& fired);

    // Moves the weight linearly to `target` over `seconds` (at once when seconds <= 0).
    void fadeTo(float target, double seconds);
    // Returns true when this step completed a fade to weight 0.
    bool advanceFade(double seconds);

    // Swaps the clip (a reloaded asset); the time is kept within the new length.
    void setClip(std::shared_ptr<const AnimationClip> clip);

private:
    void collect(double from, double to, bool includeFrom,
                 std::vector<const AnimationEvent*>& fired) const;

    std::string name_;
    std::shared_ptr<const AnimationClip> clip_;
    double time_ = 0;
    float speed_ = 1;
    float weight_ = 0;
    WrapMode wrapMode_;
    bool enabled_ = false;

    int direction_ = 1;         // the current ping-pong leg: +1 out, -1 back
    int clampedAt_ = 0;         // ClampForever: +1 holding the end, -1 holding the start
    bool includeStart_ = false; // the events at time_ have not fired for this pass yet
    int passes_ = 0;

    bool fading_ = false;
    float fadeTarget_ = 0;
    double fadeRate_ = 0; // weight per second
};

} // namespace engine

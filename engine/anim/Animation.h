#pragma once
// The clip player component: plays the clips of an object by name.
//
//   auto& anim = door.addComponent<Animation>();
//   anim.addClip(openClip, "doorOpen");
//   anim.play("doorOpen");                 // again while playing: goes on, no rewind
//   anim.state("doorOpen").setSpeed(-1);  // now it closes, and stops at time 0
//
// Clip states are named after the clips (the asset names). Clip events call the registered
// no-argument method of that name on every component of the object.
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationService.h"
#include "engine/anim/ClipPlayer.h"

namespace engine {

class Animation : public AnimatedComponent {
public:
    // Scene fields.
    std::vector<AssetRef<AnimationClip>> clips;
    AssetRef<AnimationClip> clip;  // the default clip; also a clip state when not in `clips`
    bool playAutomatically = true; // plays the default clip on start and on every activation

    // Plays the default clip. False when there is none.
    bool play();
    // Plays `name` at full weight and stops the others; the clip that already plays goes on from
    // where it is. A clip that is not playing starts from its time (0 after a stop; a clip with a
    // negative speed standing at 0 starts from its end). False, with a warning, for an unknown
    // name.
    bool play(std::string_view name);
    // Fades `name` in and the other playing clips out over `fadeLength` seconds.
    bool crossFade(std::string_view name, float fadeLength = 0.3f);
    void stop();
    void stop(std::string_view name);
    // True from the call that starts the clip (for the rest of that frame too) until it is
    // stopped or a one-shot reaches its end.
    bool isPlaying(std::string_view name) const { return player_.isPlaying(name); }
    bool isPlaying() const { return player_.isPlaying(); }

    // The clip's state: speed, time, length, normalized time, wrap mode, weight, enabled.
    // Throws NullReferenceError (contained like any null reference) for an unknown name.
    AnimationState& state(std::string_view name);
    AnimationState* findState(std::string_view name);

    // Adds a clip made in code under `name` (also to `clips`, so copies of the object have it).
    AnimationState& addClip(std::shared_ptr<const AnimationClip> clip, std::string name);
    size_t clipCount();
    // Writes the pose of the playing clips now, without moving them (after setting a time).
    void sample();

    void onEnable() override;
    void start() override;
    void onDisable() override;
    void onDestroy() override;
    void advanceAnimation(double dt, int64_t frame) override;

private:
    // Clip states for `clips` and `clip`, loading by name those given only by name.
    void syncStates();
    void addState(const AssetRef<AnimationClip>& ref);
    int64_t frame() const;

    ClipPlayer player_;
    bool autoPlayReady_ = false;
    std::set<std::string, std::less<>> reported_; // clip names already warned about
};

} // namespace engine

#pragma once
// The state animator: named states that play clips, entered by name or by transitions on a few
// parameters. It plays its clips through the same clip player as Animation.
//
//   auto& animator = enemy.addComponent<Animator>();
//   animator.states = {{"Idle", idleClip, true}, {"Walk", walkClip, true}};
//   animator.play("Walk");   // again while in "Walk": nothing restarts
//
// States come from the `controller` asset, then the inline `states` (an inline state replaces a
// controller state of the same name). Transitions and declared parameters come only from the
// controller; parameters set in code that nobody declared are created on first use.
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationService.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/ClipPlayer.h"

namespace engine {

class Animator : public AnimatedComponent {
public:
    // Scene fields.
    AssetRef<AnimatorController> controller;
    std::vector<AnimatorStateDesc> states;
    std::string defaultState; // empty: the controller's, else the first state

    // Enters `state` from its start at full weight. The current state goes on untouched (no
    // restart). False, with a warning, for an unknown state.
    bool play(std::string_view state);
    // Enters `state` from its start, cross-fading from the current one over `duration` seconds.
    // The new state is current at once. Nothing happens when it already is current.
    bool crossFade(std::string_view state, float duration);

    // Empty before any state was entered.
    const std::string& currentStateName() const { return current_; }
    bool isInState(std::string_view state) const { return !current_.empty() && current_ == state; }
    bool hasState(std::string_view state);
    // Progress of the current state through its clip, 0 at the start and 1 at the end; a looping
    // state adds one per completed loop. 0 with no current state.
    double normalizedTime() const;
    bool isInTransition() const { return player_.isFading(); }

    // Multiplies the speed of every state (0 freezes the animator).
    float speed() const { return speed_; }
    void setSpeed(float speed);

    // Parameters. Setting one of another type than declared is refused with a warning; reading a
    // missing one gives false / 0.
    void setBool(std::string_view name, bool value);
    void setFloat(std::string_view name, float value);
    void setInteger(std::string_view name, int value);
    // Stays set until a transition uses it, or resetTrigger.
    void setTrigger(std::string_view name);
    void resetTrigger(std::string_view name);
    bool getBool(std::string_view name) const;
    float getFloat(std::string_view name) const;
    int getInteger(std::string_view name) const;
    bool hasParameter(std::string_view name) const { return findParameter(name) != nullptr; }

    void onEnable() override;
    void start() override;
    void onDisable() override;
    void onDestroy() override;
    void advanceAnimation(double dt, int64_t frame) override;

private:
    struct Parameter {
        std::string name;
        AnimatorParameterType type;
        float value; // bools and triggers as 0 or 1, integers exactly
    };

    // Clip states for the controller's and the inline states.
    void syncStates();
    void addState(const AnimatorStateDesc& desc);
    void enterDefaultState();
    bool enter(std::string_view state, float fade);
    void applyTransitions();
    bool holds(const AnimatorCondition& c) const;
    const Parameter* findParameter(std::string_view name) const;
    Parameter* writable(std::string_view name, AnimatorParameterType type);
    void warnOnce(const std::string& what);
    int64_t frame() const;

    ClipPlayer player_;
    std::string current_;
    std::vector<Parameter> parameters_;
    const AnimatorController* parametersOf_ = nullptr; // whose declarations are in parameters_
    float speed_ = 1;
    std::set<std::string, std::less<>> warned_;
};

} // namespace engine

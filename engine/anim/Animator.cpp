/*
 * Drives clips through a state machine whose states and parameters come from the controller asset,
 * the inline list and game code. syncStates brings the clip player in line with those sources; it
 * runs first in play, crossFade and hasState and before parameter writes, so edits to the fields
 * are picked up there. Each frame advanceAnimation picks a default state if none is current, lets
 * applyTransitions enter at most one new state, then moves the player. Parameters of every type
 * share one float value, which the conditions compare.
 */
#include "engine/anim/Animator.h"

#include <cmath>

#include "engine/core/World.h"

namespace engine {

int64_t Animator::frame() const {
    return world().time().frameCount;
}

void Animator::warnOnce(const std::string& what) {
    // insert reports true only for a text not seen before, so a problem met every frame is logged
    // once.
    if (warned_.insert(what).second) {
        world().log().warning("\"" + gameObject().path() + "\": Animator: " + what);
    }
}

void Animator::addState(const AnimatorStateDesc& desc) {
    std::shared_ptr<const AnimationClip> clip = desc.clip.asset;
    if (!clip) {
        // syncStates runs often, so a clip given by name alone is loaded for a new state and
        // reused from the player after that.
        if (AnimationState* existing = player_.find(desc.name)) {
            clip = existing->sharedClip();
        } else {
            std::string error;
            clip = world().assets().load<AnimationClip>(desc.clip.name, error);
            if (!clip) {
                warnOnce("state \"" + desc.name + "\": " + error);
                return;
            }
        }
    }
    AnimationState& s = player_.add(desc.name, std::move(clip));
    const WrapMode mode = desc.loop ? WrapMode::Loop : WrapMode::ClampForever;
    // Setting the mode releases a held end pose, which would make repeated syncs count further
    // passes, so it is set only on change.
    if (s.wrapMode() != mode) {
        s.setWrapMode(mode);
    }
    s.setSpeed(desc.speed);
}

void Animator::syncStates() {
    const AnimatorController* c = controller.get();
    if (c) {
        for (const auto& desc : c->states) {
            addState(desc);
        }
    }
    for (const auto& desc : states) {
        addState(desc);
    }
    // Declarations are merged once per controller object. A parameter already present keeps its
    // value and type, so values set by game code survive.
    if (c && parametersOf_ != c) {
        parametersOf_ = c;
        for (const auto& p : c->parameters) {
            if (!findParameter(p.name)) {
                parameters_.push_back({p.name, p.type, p.defaultValue});
            }
        }
    }
}

bool Animator::hasState(std::string_view state) {
    syncStates();
    return player_.find(state) != nullptr;
}

// The inline defaultState wins, then the controller's, then the controller's first state, then the
// first inline one. With none of them current_ stays empty and advanceAnimation tries again next
// frame.
void Animator::enterDefaultState() {
    std::string name = defaultState;
    const AnimatorController* c = controller.get();
    if (name.empty() && c) {
        name = !c->defaultState.empty() ? c->defaultState
               : !c->states.empty()     ? c->states.front().name
                                        : std::string();
    }
    if (name.empty() && !states.empty()) {
        name = states.front().name;
    }
    if (!name.empty()) {
        enter(name, 0);
    }
}

bool Animator::enter(std::string_view state, float fade) {
    if (!player_.find(state)) {
        warnOnce("no state named \"" + std::string(state) + "\"");
        return false;
    }
    player_.stop(state); // a state is entered from its start
    if (fade > 0) {
        player_.crossFade(state, fade, frame());
    } else {
        player_.play(state, frame());
    }
    // The new state counts as current while the old one still fades out, so normalizedTime
    // measures the new one from here on.
    current_ = std::string(state);
    return true;
}

bool Animator::play(std::string_view state) {
    syncStates();
    if (isInState(state)) {
        return true;
    }
    return enter(state, 0);
}

bool Animator::crossFade(std::string_view state, float duration) {
    syncStates();
    if (isInState(state)) {
        return true;
    }
    // A non-finite, zero or negative duration makes enter switch at once.
    return enter(state, std::isfinite(duration) ? duration : 0.0f);
}

double Animator::normalizedTime() const {
    const AnimationState* s = current_.empty() ? nullptr : player_.find(current_);
    if (!s) {
        return 0;
    }
    const double fraction = s->normalizedTime();
    // Two finished loops and a quarter of the third give 2.25. Other modes stay within 0 and 1.
    return s->wrapMode() == WrapMode::Loop ? s->completedPasses() + fraction : fraction;
}

void Animator::setSpeed(float speed) {
    if (std::isfinite(speed)) {
        speed_ = speed;
    }
}

// ---- parameters ----------------------------------------------------------------------------

const Animator::Parameter* Animator::findParameter(std::string_view name) const {
    for (const auto& p : parameters_) {
        if (p.name == name) {
            return &p;
        }
    }
    return nullptr;
}

Animator::Parameter* Animator::writable(std::string_view name, AnimatorParameterType type) {
    // Syncing first lets a controller's declaration fix the type before an undeclared name is
    // created with the type of this setter. The pointer refers into parameters_ and holds only
    // until the next one is added.
    syncStates();
    for (auto& p : parameters_) {
        if (p.name == name) {
            if (p.type != type) {
                warnOnce("parameter \"" + p.name + "\" is a " + std::string(toString(p.type)) +
                         ", not a " + std::string(toString(type)));
                return nullptr;
            }
            return &p;
        }
    }
    parameters_.push_back({std::string(name), type, 0.0f});
    return &parameters_.back();
}

void Animator::setBool(std::string_view name, bool value) {
    if (Parameter* p = writable(name, AnimatorParameterType::Bool)) {
        p->value = value ? 1.0f : 0.0f;
    }
}

void Animator::setFloat(std::string_view name, float value) {
    if (!std::isfinite(value)) {
        warnOnce("parameter \"" + std::string(name) + "\" cannot take a non-finite value");
        return;
    }
    if (Parameter* p = writable(name, AnimatorParameterType::Float)) {
        p->value = value;
    }
}

void Animator::setInteger(std::string_view name, int value) {
    if (Parameter* p = writable(name, AnimatorParameterType::Int)) {
        p->value = static_cast<float>(value);
    }
}

void Animator::setTrigger(std::string_view name) {
    if (Parameter* p = writable(name, AnimatorParameterType::Trigger)) {
        p->value = 1.0f;
    }
}

void Animator::resetTrigger(std::string_view name) {
    if (Parameter* p = writable(name, AnimatorParameterType::Trigger)) {
        p->value = 0.0f;
    }
}

bool Animator::getBool(std::string_view name) const {
    const Parameter* p = findParameter(name);
    return p && p->value != 0.0f;
}

float Animator::getFloat(std::string_view name) const {
    const Parameter* p = findParameter(name);
    return p ? p->value : 0.0f;
}

int Animator::getInteger(std::string_view name) const {
    const Parameter* p = findParameter(name);
    return p ? static_cast<int>(p->value) : 0;
}

// ---- transitions ---------------------------------------------------------------------------

bool Animator::holds(const AnimatorCondition& c) const {
    const Parameter* p = findParameter(c.parameter);
    if (!p) {
        // An unknown parameter fails every mode, IfNot and NotEqual included.
        return false;
    }
    switch (c.mode) {
    case ConditionMode::If:
        return p->value != 0.0f;
    case ConditionMode::IfNot:
        return p->value == 0.0f;
    case ConditionMode::Greater:
        return p->value > c.threshold;
    case ConditionMode::Less:
        return p->value < c.threshold;
    case ConditionMode::Equals:
        return p->value == c.threshold;
    case ConditionMode::NotEqual:
        return p->value != c.threshold;
    }
    return false;
}

void Animator::applyTransitions() {
    const AnimatorController* c = controller.get();
    // A transition under way is not interrupted.
    if (!c || current_.empty() || player_.isFading()) {
        return;
    }
    for (const auto& t : c->transitions) {
        // An empty from matches any state but the target, or the transition could restart it again
        // and again. An explicit from may equal to, and then the state restarts.
        const bool fromHere = t.from.empty() ? t.to != current_ : t.from == current_;
        if (!fromHere || (t.exitTime && normalizedTime() < *t.exitTime)) {
            continue;
        }
        bool all = true;
        for (const auto& cond : t.conditions) {
            all = all && holds(cond);
        }
        if (!all) {
            continue;
        }
        // Only the triggers named by the transition taken are used up; others stay set for later
        // frames.
        for (const auto& cond : t.conditions) {
            for (auto& p : parameters_) {
                if (p.name == cond.parameter && p.type == AnimatorParameterType::Trigger) {
                    p.value = 0.0f;
                }
            }
        }
        enter(t.to, t.duration);
        // The first match in list order wins, and at most one transition is taken per call.
        return;
    }
}

// ---- lifecycle -----------------------------------------------------------------------------

void Animator::onEnable() {
    joinService();
}

void Animator::start() {
    syncStates();
    if (current_.empty()) {
        enterDefaultState();
    }
}

void Animator::onDisable() {
    leaveService();
}

void Animator::onDestroy() {
    leaveService();
}

void Animator::advanceAnimation(double dt, int64_t frameCount) {
    if (current_.empty()) {
        syncStates();
        enterDefaultState();
    }
    // Transitions see the time and passes left by the last step, before the playhead moves.
    applyTransitions();
    player_.advance(*this, dt * speed_, frameCount);
}

} // namespace engine

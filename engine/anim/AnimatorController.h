#pragma once
// State machines for the Animator: named states playing clips, parameters, and transitions
// between states on parameter conditions. Stored as JSON in
// assets/clips/<name>.controller.json (format in engine/anim/README.md).
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Reflection.h"

namespace engine {

// One state: a clip, looping or holding its last pose, at a speed.
struct AnimatorStateDesc {
    std::string name;
    AssetRef<AnimationClip> clip; // by name; the Animator loads it when it is not set
    bool loop = false;
    float speed = 1;
};

enum class AnimatorParameterType { Bool, Float, Int, Trigger };

struct AnimatorParameterDesc {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Bool;
    float defaultValue = 0; // bools as 0 or 1
};

enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    std::string parameter;
    ConditionMode mode = ConditionMode::If;
    float threshold = 0;
};

struct AnimatorTransition {
    std::string from; // empty: from any state (but not to itself)
    std::string to;
    float duration = 0.25f;        // cross-fade seconds
    std::optional<float> exitTime; // only once the normalized time of `from` has reached it
    std::vector<AnimatorCondition> conditions; // all must hold; a trigger used is consumed
};

struct AnimatorController {
    std::vector<AnimatorStateDesc> states;
    std::string defaultState; // empty: the first state
    std::vector<AnimatorParameterDesc> parameters;
    std::vector<AnimatorTransition> transitions;

    const AnimatorStateDesc* findState(std::string_view name) const;
    const AnimatorParameterDesc* findParameter(std::string_view name) const;

    // Parses the controller file format; every problem as "where: what", joined by "; ".
    static std::shared_ptr<AnimatorController> fromJson(const Json& json, std::string& error);
    // Errors start with the file name.
    static std::shared_ptr<AnimatorController> load(const std::filesystem::path& file,
                                                    std::string& error);
};

std::string_view toString(AnimatorParameterType type);
std::string_view toString(ConditionMode mode);

namespace anim_detail {
// {"name": ..., "clip": ..., "loop": ..., "speed": ...}; the clip only by name. Returns the
// problems, empty when fine.
std::string parseStateDesc(const Json& json, AnimatorStateDesc& out);
} // namespace anim_detail

template <> struct AssetTraits<AnimatorController> {
    static constexpr const char* kind = "controller";
    static constexpr const char* folder = "clips";
    static constexpr const char* extension = ".controller.json";
    static std::shared_ptr<AnimatorController> load(const std::filesystem::path& file,
                                                    std::string& error) {
        return AnimatorController::load(file, error);
    }
};

// The Animator's inline `states` field.
template <> struct FieldCodec<AnimatorStateDesc> {
    static std::string name() { return "animatorState"; }
    static Json toJson(const AnimatorStateDesc& s);
    static std::string fromJson(AnimatorStateDesc& s, const Json& j, FieldContext& ctx);
};

// The Animator's `controller` field: besides the controller file, the clips its states name
// must exist, so that a scene check finds a missing clip before the game runs.
template <> struct FieldCodec<AssetRef<AnimatorController>> {
    static std::string name() { return "controller"; }
    static Json toJson(const AssetRef<AnimatorController>& a) {
        return a.name.empty() ? Json() : Json(a.name);
    }
    static std::string fromJson(AssetRef<AnimatorController>& a, const Json& j, FieldContext& ctx);
};

} // namespace engine

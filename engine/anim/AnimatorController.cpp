/*
 * Turns JSON into an AnimatorController and converts the scene fields that hold states and
 * controllers. fromJson gathers problems in one list and goes on after most of them, so one run
 * reports as much as possible; a controller comes back only when the list is empty. The order of
 * its sections matters: states come first because the default state and transitions name them, and
 * parameters come before the conditions that test them. load adds reading the file, and the field
 * codecs add loading the assets that the parsed names refer to.
 */
#include "engine/anim/AnimatorController.h"

#include <array>
#include <cmath>

#include "engine/anim/JsonProblems.h"

namespace engine {

using anim_detail::describe;
using anim_detail::element;
using anim_detail::member;
using anim_detail::Problems;

namespace {

// Pairs a parameter type with its spelling in JSON. The same table serves parsing and toString, so
// a message shows the word a file would use.
struct TypeName {
    AnimatorParameterType type;
    std::string_view text;
};
constexpr std::array<TypeName, 4> kTypes{{{AnimatorParameterType::Bool, "bool"},
                                          {AnimatorParameterType::Float, "float"},
                                          {AnimatorParameterType::Int, "int"},
                                          {AnimatorParameterType::Trigger, "trigger"}}};
struct ModeName {
    ConditionMode mode;
    std::string_view text;
};
constexpr std::array<ModeName, 6> kModes{{{ConditionMode::If, "if"},
                                          {ConditionMode::IfNot, "ifNot"},
                                          {ConditionMode::Greater, "greater"},
                                          {ConditionMode::Less, "less"},
                                          {ConditionMode::Equals, "equals"},
                                          {ConditionMode::NotEqual, "notEqual"}}};

// Integers pass too, so 2 is as good as 2.5 where a float is wanted.
bool isFiniteNumber(const Json& j) {
    return j.is_number() && std::isfinite(j.get<double>());
}

// A non-empty string member; reports a problem and returns nullopt otherwise.
std::optional<std::string> readName(const Json& object, std::string_view key, bool required,
                                    std::string_view where, Problems& problems) {
    // Nullopt covers two cases: an absent optional key adds no problem, while a key that is
    // present must hold a non-empty string even when optional. A null counts as present and is
    // reported.
    const auto it = object.find(key);
    if (it == object.end()) {
        if (required) {
            problems.add(where, "missing \"" + std::string(key) + "\"");
        }
        return std::nullopt;
    }
    if (!it->is_string() || it->get<std::string>().empty()) {
        problems.add(member(where, key), "expected a name, got " + describe(*it));
        return std::nullopt;
    }
    return it->get<std::string>();
}

// Which condition modes a parameter type takes.
bool modeFits(AnimatorParameterType type, ConditionMode mode) {
    // Bools and triggers are only on or off. A float takes the two ordering modes but no equality,
    // since computed floats seldom match a threshold exactly. An int takes the four comparing
    // modes, so equals fits an int but not a float.
    switch (type) {
    case AnimatorParameterType::Bool:
    case AnimatorParameterType::Trigger:
        return mode == ConditionMode::If || mode == ConditionMode::IfNot;
    case AnimatorParameterType::Float:
        return mode == ConditionMode::Greater || mode == ConditionMode::Less;
    case AnimatorParameterType::Int:
        return mode != ConditionMode::If && mode != ConditionMode::IfNot;
    }
    return false;
}

// Fills out field by field and leaves the default in place for whatever is absent or wrong, so out
// is complete only if problems gained nothing.
void parseStateInto(const Json& j, std::string_view where, AnimatorStateDesc& out,
                    Problems& problems) {
    if (!j.is_object()) {
        problems.add(where, "expected an object, got " + describe(j));
        return;
    }
    anim_detail::rejectUnknownKeys(j, {"name", "clip", "loop", "speed"}, where, problems);
    if (auto n = readName(j, "name", true, where, problems)) {
        out.name = *n;
    }
    if (auto c = readName(j, "clip", true, where, problems)) {
        // Only the name is kept here. The clip itself is loaded by the field codec for inline
        // states, or by Animator::addState when asset is null.
        out.clip = AssetRef<AnimationClip>{*c, nullptr};
    }
    if (const auto it = j.find("loop"); it != j.end()) {
        if (it->is_boolean()) {
            out.loop = it->get<bool>();
        } else {
            problems.add(member(where, "loop"), "expected true or false, got " + describe(*it));
        }
    }
    if (const auto it = j.find("speed"); it != j.end()) {
        if (isFiniteNumber(*it)) {
            out.speed = it->get<float>();
        } else {
            problems.add(member(where, "speed"), "expected a number, got " + describe(*it));
        }
    }
}

} // namespace

std::string_view toString(AnimatorParameterType type) {
    for (const auto& t : kTypes) {
        if (t.type == type) {
            return t.text;
        }
    }
    return "?";
}

std::string_view toString(ConditionMode mode) {
    for (const auto& m : kModes) {
        if (m.mode == mode) {
            return m.text;
        }
    }
    return "?";
}

// Returns the first match as a pointer into states, which growing the list can invalidate.
// fromJson also calls it on a half-built controller to find duplicates.
const AnimatorStateDesc* AnimatorController::findState(std::string_view name) const {
    for (const auto& s : states) {
        if (s.name == name) {
            return &s;
        }
    }
    return nullptr;
}

// Same rules as findState: the first match, valid until parameters grows, and null for an unknown
// name.
const AnimatorParameterDesc* AnimatorController::findParameter(std::string_view name) const {
    for (const auto& p : parameters) {
        if (p.name == name) {
            return &p;
        }
    }
    return nullptr;
}

std::string anim_detail::parseStateDesc(const Json& json, AnimatorStateDesc& out) {
    Problems problems;
    // A single state has no place in a list, so the location prefix is empty. The joined text is
    // empty on success, which the field codec relies on.
    parseStateInto(json, "", out, problems);
    return problems.joined();
}

// A root that is not an object ends the parse at once, as nothing could be looked up in it. Later
// problems are collected. A faulty entry that is at least an object is still added to its list, so
// that names referring to it resolve and one mistake does not cause a string of others.
std::shared_ptr<AnimatorController> AnimatorController::fromJson(const Json& j,
                                                                 std::string& error) {
    if (!j.is_object()) {
        error = "expected a JSON object, got " + describe(j);
        return nullptr;
    }
    Problems problems;
    anim_detail::rejectUnknownKeys(j, {"states", "defaultState", "parameters", "transitions"}, "",
                                   problems);
    auto c = std::make_shared<AnimatorController>();

    const auto states = j.find("states");
    if (states == j.end()) {
        problems.add("", "missing \"states\"");
    } else if (!states->is_array() || states->empty()) {
        problems.add("states", "expected a non-empty list of states, got " + describe(*states));
    } else {
        for (size_t i = 0; i < states->size(); ++i) {
            const std::string where = element("states", i);
            AnimatorStateDesc s;
            parseStateInto((*states)[i], where, s, problems);
            // Checked before the push, or the state would find itself. An empty name means
            // readName or the object check has already complained.
            if (!s.name.empty() && c->findState(s.name)) {
                problems.add(member(where, "name"), "a second state named \"" + s.name + "\"");
            }
            c->states.push_back(std::move(s));
        }
    }
    // A name that does not resolve is reported where it is used.
    auto checkState = [&](const std::string& name, const std::string& where) {
        // With no states list each name would be unknown, so only the missing list is reported.
        if (states != j.end() && !c->findState(name)) {
            problems.add(where, "no state named \"" + name + "\"");
        }
    };
    if (auto d = readName(j, "defaultState", false, "", problems)) {
        c->defaultState = *d;
        checkState(*d, "defaultState");
    }

    if (const auto params = j.find("parameters"); params != j.end()) {
        if (!params->is_array()) {
            problems.add("parameters", "expected a list, got " + describe(*params));
        } else {
            for (size_t i = 0; i < params->size(); ++i) {
                const Json& pj = (*params)[i];
                const std::string where = element("parameters", i);
                if (!pj.is_object()) {
                    problems.add(where, "expected an object, got " + describe(pj));
                    continue;
                }
                anim_detail::rejectUnknownKeys(pj, {"name", "type", "default"}, where, problems);
                AnimatorParameterDesc p;
                if (auto n = readName(pj, "name", true, where, problems)) {
                    p.name = *n;
                    if (c->findParameter(p.name)) {
                        problems.add(member(where, "name"),
                                     "a second parameter named \"" + p.name + "\"");
                    }
                }
                bool typed = false;
                if (auto t = readName(pj, "type", true, where, problems)) {
                    for (const auto& k : kTypes) {
                        if (k.text == *t) {
                            p.type = k.type;
                            typed = true;
                        }
                    }
                    if (!typed) {
                        problems.add(member(where, "type"),
                                     "\"" + *t + "\" is not one of bool, float, int, trigger");
                    }
                }
                // Without a known type the default cannot be judged, so it is left alone and the
                // type problem stands by itself.
                if (const auto d = pj.find("default"); d != pj.end() && typed) {
                    // The last arm refuses any default for a trigger. An int refuses 1.5, a float
                    // takes 2 or 2.5, and a bool takes only true or false, not 0 or 1.
                    const bool fits = p.type == AnimatorParameterType::Bool ? d->is_boolean()
                                      : p.type == AnimatorParameterType::Int
                                          ? d->is_number_integer()
                                      : p.type == AnimatorParameterType::Float ? isFiniteNumber(*d)
                                                                               : false;
                    if (!fits) {
                        problems.add(member(where, "default"), "not a default for a " +
                                                                   std::string(toString(p.type)) +
                                                                   " parameter: " + describe(*d));
                    } else {
                        // A bool becomes 1 or 0, the form Animator keeps and compares.
                        p.defaultValue =
                            d->is_boolean() ? (d->get<bool>() ? 1.0f : 0.0f) : d->get<float>();
                    }
                }
                c->parameters.push_back(std::move(p));
            }
        }
    }

    if (const auto ts = j.find("transitions"); ts != j.end()) {
        if (!ts->is_array()) {
            problems.add("transitions", "expected a list, got " + describe(*ts));
        } else {
            for (size_t i = 0; i < ts->size(); ++i) {
                const Json& tj = (*ts)[i];
                const std::string where = element("transitions", i);
                if (!tj.is_object()) {
                    problems.add(where, "expected an object, got " + describe(tj));
                    continue;
                }
                anim_detail::rejectUnknownKeys(
                    tj, {"from", "to", "duration", "exitTime", "conditions"}, where, problems);
                AnimatorTransition t;
                // Left out, from stays empty and Animator::applyTransitions takes the transition
                // from any state but its target.
                if (auto f = readName(tj, "from", false, where, problems)) {
                    t.from = *f;
                    checkState(t.from, member(where, "from"));
                }
                if (auto to = readName(tj, "to", true, where, problems)) {
                    t.to = *to;
                    checkState(t.to, member(where, "to"));
                }
                if (const auto d = tj.find("duration"); d != tj.end()) {
                    // A duration of 0 is allowed and makes Animator::enter switch without a fade.
                    if (isFiniteNumber(*d) && d->get<double>() >= 0) {
                        t.duration = d->get<float>();
                    } else {
                        problems.add(member(where, "duration"),
                                     "expected seconds (0 or more), got " + describe(*d));
                    }
                }
                if (const auto e = tj.find("exitTime"); e != tj.end()) {
                    // Values above 1 count loops: 2.5 waits until a looping state is halfway
                    // through its third run. A clamped state never gets past 1, so there such a
                    // transition never fires.
                    if (isFiniteNumber(*e) && e->get<double>() >= 0) {
                        t.exitTime = e->get<float>();
                    } else {
                        problems.add(member(where, "exitTime"),
                                     "expected a normalized time (0 or more), got " + describe(*e));
                    }
                }
                if (const auto cs = tj.find("conditions"); cs != tj.end()) {
                    const std::string csWhere = member(where, "conditions");
                    if (!cs->is_array()) {
                        problems.add(csWhere, "expected a list, got " + describe(*cs));
                    } else {
                        for (size_t k = 0; k < cs->size(); ++k) {
                            const Json& cj = (*cs)[k];
                            const std::string cw = element(csWhere, k);
                            if (!cj.is_object()) {
                                problems.add(cw, "expected an object, got " + describe(cj));
                                continue;
                            }
                            anim_detail::rejectUnknownKeys(cj, {"parameter", "mode", "threshold"},
                                                           cw, problems);
                            AnimatorCondition cond;
                            // Stays null for a missing or unknown parameter. The mode is then
                            // still looked up in the table, but not checked against a type.
                            const AnimatorParameterDesc* param = nullptr;
                            if (auto p = readName(cj, "parameter", true, cw, problems)) {
                                cond.parameter = *p;
                                param = c->findParameter(*p);
                                if (!param) {
                                    problems.add(member(cw, "parameter"),
                                                 "no parameter named \"" + *p + "\"");
                                }
                            }
                            bool moded = false;
                            if (auto m = readName(cj, "mode", true, cw, problems)) {
                                for (const auto& mm : kModes) {
                                    if (mm.text == *m) {
                                        cond.mode = mm.mode;
                                        moded = true;
                                    }
                                }
                                if (!moded) {
                                    problems.add(member(cw, "mode"),
                                                 "\"" + *m +
                                                     "\" is not one of if, ifNot, greater, less, "
                                                     "equals, notEqual");
                                } else if (param && !modeFits(param->type, cond.mode)) {
                                    problems.add(member(cw, "mode"),
                                                 "\"" + *m + "\" does not apply to the " +
                                                     std::string(toString(param->type)) +
                                                     " parameter \"" + param->name + "\"");
                                }
                            }
                            // The modes if and ifNot look only at whether the value is zero, so
                            // they need no threshold. A mode that was not recognised makes this
                            // false too, which avoids asking for a threshold that may not be
                            // wanted.
                            const bool compares = moded && cond.mode != ConditionMode::If &&
                                                  cond.mode != ConditionMode::IfNot;
                            if (const auto th = cj.find("threshold"); th != cj.end()) {
                                if (isFiniteNumber(*th)) {
                                    cond.threshold = th->get<float>();
                                } else {
                                    problems.add(member(cw, "threshold"),
                                                 "expected a number, got " + describe(*th));
                                }
                            } else if (compares) {
                                problems.add(cw, "missing \"threshold\"");
                            }
                            // Added even when faulty, so the test for an empty list below sees
                            // that a condition was written.
                            t.conditions.push_back(std::move(cond));
                        }
                    }
                }
                // With neither, Animator::applyTransitions would take the transition at the first
                // chance it gets in the from state. An exitTime alone is enough, and so is one
                // condition.
                if (t.conditions.empty() && !t.exitTime) {
                    problems.add(where, "needs conditions or an exitTime (it would never wait)");
                }
                c->transitions.push_back(std::move(t));
            }
        }
    }

    // One problem anywhere discards the whole controller, so callers never see a partly parsed
    // one.
    if (!problems.empty()) {
        error = problems.joined();
        return nullptr;
    }
    return c;
}

std::shared_ptr<AnimatorController> AnimatorController::load(const std::filesystem::path& file,
                                                             std::string& error) {
    std::string problem;
    // A failure text comes either from the file reader or from fromJson, so the path is put in
    // front in one place below. error is left untouched on success.
    const auto json = anim_detail::readJsonFile(file, problem);
    std::shared_ptr<AnimatorController> c;
    if (json) {
        c = fromJson(*json, problem);
    }
    if (!c) {
        error = file.string() + ": " + problem;
    }
    return c;
}

// ---- field codecs --------------------------------------------------------------------------

Json FieldCodec<AnimatorStateDesc>::toJson(const AnimatorStateDesc& s) {
    // Only the clip's name is written, not the asset behind it; an empty name becomes null.
    return Json{{"name", s.name},
                {"clip", s.clip.name.empty() ? Json() : Json(s.clip.name)},
                {"loop", s.loop},
                {"speed", s.speed}};
}

std::string FieldCodec<AnimatorStateDesc>::fromJson(AnimatorStateDesc& s, const Json& j,
                                                    FieldContext& ctx) {
    // Works on a local value, so s keeps its old one when parsing or loading fails.
    AnimatorStateDesc parsed;
    if (auto error = anim_detail::parseStateDesc(j, parsed); !error.empty()) {
        return error;
    }
    std::string error;
    // An inline state gets its clip here, so Animator::addState finds the asset set and does not
    // load by name.
    parsed.clip.asset = ctx.assets().load<AnimationClip>(parsed.clip.name, error);
    if (!parsed.clip.asset) {
        return "clip: " + error;
    }
    s = std::move(parsed);
    return {};
}

std::string FieldCodec<AssetRef<AnimatorController>>::fromJson(AssetRef<AnimatorController>& a,
                                                               const Json& j, FieldContext& ctx) {
    // Null clears the field and counts as success.
    if (j.is_null()) {
        a = AssetRef<AnimatorController>();
        return {};
    }
    if (!j.is_string()) {
        return "expected the name of a controller, got " + describe(j);
    }
    const std::string name = j.get<std::string>();
    std::string error;
    auto controller = ctx.assets().load<AnimatorController>(name, error);
    if (!controller) {
        return error;
    }
    // The clips are loaded now and the results dropped, so a clip that cannot load fails the field
    // with the controller and state named. Otherwise it would first show as a warning from
    // Animator::addState.
    for (const auto& s : controller->states) {
        if (!ctx.assets().load<AnimationClip>(s.clip.name, error)) {
            return "controller \"" + name + "\": state \"" + s.name + "\": " + error;
        }
    }
    // Assigned last, so a failed clip leaves the old controller in place.
    a = AssetRef<AnimatorController>{name, std::move(controller)};
    return {};
}

} // namespace engine

/*
 * Reads animation clips from JSON, checks them and samples their tracks. load() reads the file and
 * hands it to fromJson(), which gathers every problem it can find in one pass and builds the clip
 * only when there are none. Clips built in code go through the same constructors, addTrack() and
 * addEvent(), which throw on the first bad value instead. Once built, a track finds the key span
 * for a time with locate(), and both sample functions blend from that span.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

#include "engine/anim/JsonProblems.h"

namespace engine {

using anim_detail::describe;
using anim_detail::element;
using anim_detail::member;
using anim_detail::number;
using anim_detail::Problems;

namespace {

// One row of a table that is read both ways, from value to text by nameOf() and from text to value
// by valueOf(), so the two directions cannot drift apart.
template <class E> struct Names {
    E value;
    std::string_view text;
};

// These texts are the spelling used in clip files, so changing one stops existing files from
// loading. A new enumerator needs a row here, or toString() gives "?" and files cannot name it.
constexpr std::array<Names<WrapMode>, 4> kWrapModes{{{WrapMode::Once, "once"},
                                                     {WrapMode::Loop, "loop"},
                                                     {WrapMode::PingPong, "pingpong"},
                                                     {WrapMode::ClampForever, "clampForever"}}};
constexpr std::array<Names<TrackProperty>, 4> kProperties{{{TrackProperty::Position, "position"},
                                                           {TrackProperty::Rotation, "rotation"},
                                                           {TrackProperty::Scale, "scale"},
                                                           {TrackProperty::Euler, "euler"}}};
constexpr std::array<Names<Interpolation>, 2> kInterpolations{
    {{Interpolation::Linear, "linear"}, {Interpolation::Step, "step"}}};

template <class E, size_t N>
std::string_view nameOf(const std::array<Names<E>, N>& table, E value) {
    for (const auto& n : table) {
        if (n.value == value) {
            return n.text;
        }
    }
    return "?";
}
// The match is exact, including case: "loop" gives WrapMode::Loop, "Loop" gives nullopt.
template <class E, size_t N>
std::optional<E> valueOf(const std::array<Names<E>, N>& table, std::string_view text) {
    for (const auto& n : table) {
        if (n.text == text) {
            return n.value;
        }
    }
    return std::nullopt;
}
// Lists the accepted texts for error messages, for example "linear, step".
template <class E, size_t N> std::string choices(const std::array<Names<E>, N>& table) {
    std::string out;
    for (const auto& n : table) {
        if (!out.empty()) {
            out += ", ";
        }
        out += n.text;
    }
    return out;
}

// Reads an optional enumerated string member; reports and returns nullopt when it is bad.
template <class E, size_t N>
std::optional<E> readChoice(const nlohmann::json& object, std::string_view key, E fallback,
                            const std::array<Names<E>, N>& table, std::string_view where,
                            Problems& problems) {
    const auto it = object.find(key);
    // A missing member is no error and gives the fallback. An empty result therefore always means
    // that a problem has been added, and callers need not report it again.
    if (it == object.end()) {
        return fallback;
    }
    if (!it->is_string()) {
        problems.add(member(where, key),
                     "expected one of " + choices(table) + ", got " + describe(*it));
        return std::nullopt;
    }
    const auto text = it->template get<std::string>();
    if (auto v = valueOf(table, text)) {
        return v;
    }
    problems.add(member(where, key), "\"" + text + "\" is not one of " + choices(table));
    return std::nullopt;
}

// The type test has to come first, since get<double>() throws for a string or a list.
bool isFiniteNumber(const nlohmann::json& j) {
    return j.is_number() && std::isfinite(j.get<double>());
}

// "A/B" is fine, "", "/A", "A/" and "A//B" are not.
bool isChildPath(std::string_view path) {
    // The empty path stands for the animated object itself. It is also handled first because
    // front() and back() must not be called on an empty view.
    if (path.empty()) {
        return true;
    }
    if (path.front() == '/' || path.back() == '/') {
        return false;
    }
    return path.find("//") == std::string_view::npos;
}

// Shared by the parser and by the throwing addTrack() and addEvent(), so both word a bad time
// alike.
std::string outsideClip(double time, double length) {
    return "time " + number(time) + " is outside the clip (0 to " + number(length) + ")";
}

} // namespace

std::string_view toString(WrapMode mode) {
    return nameOf(kWrapModes, mode);
}
std::string_view toString(TrackProperty property) {
    return nameOf(kProperties, property);
}
std::string_view toString(Interpolation interpolation) {
    return nameOf(kInterpolations, interpolation);
}
std::optional<WrapMode> wrapModeFromString(std::string_view text) {
    return valueOf(kWrapModes, text);
}
std::optional<TrackProperty> trackPropertyFromString(std::string_view text) {
    return valueOf(kProperties, text);
}
std::optional<Interpolation> interpolationFromString(std::string_view text) {
    return valueOf(kInterpolations, text);
}

// ---- tracks --------------------------------------------------------------------------------

AnimationTrack::AnimationTrack(std::string path, TrackProperty property, std::vector<Keyframe> keys,
                               Interpolation interpolation)
    : path_(std::move(path)), property_(property), interpolation_(interpolation),
      keys_(std::move(keys)) {
    // locate() reads the first and last key without asking whether they exist, so a track without
    // keys must not come into being.
    if (keys_.empty()) {
        throw std::invalid_argument("an animation track needs at least one key");
    }
    for (size_t i = 0; i < keys_.size(); ++i) {
        // Equal times are refused as well as falling ones. locate() divides by the difference of
        // two neighbouring times, which this keeps above zero, and its binary search needs the
        // order.
        if (!std::isfinite(keys_[i].time) || (i > 0 && !(keys_[i].time > keys_[i - 1].time))) {
            throw std::invalid_argument("animation track \"" + path_ +
                                        "\": key times must increase");
        }
    }
    // rotations_ runs parallel to keys_, with the same index for the same key, but is filled for
    // Rotation tracks only. Euler tracks leave it empty because they blend the angles before
    // converting them.
    if (property_ == TrackProperty::Rotation) {
        rotations_.reserve(keys_.size());
        for (const auto& k : keys_) {
            rotations_.push_back(eulerToQuat(k.value));
        }
    }
}

AnimationTrack::Span AnimationTrack::locate(double time) const {
    if (!(time > keys_.front().time)) { // also catches NaN
        return {0, 0.0f};
    }
    // At or past the last key there is no following key to blend with. Returning here also makes
    // sure that the search below finds a key and that keys_[i + 1] exists.
    if (time >= keys_.back().time) {
        return {keys_.size() - 1, 0.0f};
    }
    // First key after `time`; the span starts one before it.
    const auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                       [](double t, const Keyframe& k) { return t < k.time; });
    // With keys at 0, 1 and 3 and time 2, the search stops at index 2, so i is 1 and the blend
    // factor is (2 - 1) / (3 - 1) = 0.5. A time exactly on a key, such as 1, also gives i = 1,
    // with factor 0.
    const size_t i = static_cast<size_t>(next - keys_.begin()) - 1;
    // A zero factor makes the sample functions return the key's value as it is, so they need no
    // case of their own for step tracks.
    if (interpolation_ == Interpolation::Step) {
        return {i, 0.0f};
    }
    const double t0 = keys_[i].time;
    const double t1 = keys_[i + 1].time;
    return {i, static_cast<float>((time - t0) / (t1 - t0))};
}

Vec3 AnimationTrack::sampleVector(double time) const {
    const Span s = locate(time);
    // More than a shortcut: the index may be that of the last key, and then index + 1 would read
    // past the end.
    if (s.t == 0.0f) {
        return keys_[s.index].value;
    }
    return glm::mix(keys_[s.index].value, keys_[s.index + 1].value, s.t);
}

Quat AnimationTrack::sampleRotation(double time) const {
    const Span s = locate(time);
    if (property_ == TrackProperty::Rotation) {
        if (s.t == 0.0f) {
            return rotations_[s.index];
        }
        // Normalizing removes the rounding error of the blend, so the result stays a unit
        // quaternion.
        return glm::normalize(glm::slerp(rotations_[s.index], rotations_[s.index + 1], s.t));
    }
    // Blends the angles first and converts afterwards. Halfway between keys of 0 and 360 degrees
    // this gives 180 degrees, while the converted keys stand for the same rotation and would give
    // no turn.
    return eulerToQuat(sampleVector(time));
}

// ---- clips ---------------------------------------------------------------------------------

AnimationClip::AnimationClip(double length, WrapMode wrapMode)
    : length_(length), wrapMode_(wrapMode) {
    if (!std::isfinite(length) || !(length > 0)) {
        throw std::invalid_argument("an animation clip needs a positive length, got " +
                                    number(length));
    }
}

// All checks run before the track is stored, so a throw leaves the clip as it was. The returned
// reference points into tracks_ and may dangle after the next addTrack(), when the vector grows.
const AnimationTrack& AnimationClip::addTrack(AnimationTrack track) {
    for (const auto& k : track.keys()) {
        // Both ends are allowed, so a key may sit exactly at the clip's length. Plain comparisons
        // are enough, as the track's constructor has already refused NaN and infinite times.
        if (k.time < 0 || k.time > length_) {
            throw std::invalid_argument("animation track \"" + track.path() + "\": key " +
                                        outsideClip(k.time, length_));
        }
    }
    for (const auto& other : tracks_) {
        // Rotation and Euler tracks both drive the local rotation, so one of each on the same path
        // clashes just like two of the same kind.
        const bool sameProperty = other.property() == track.property() ||
                                  (other.animatesRotation() && track.animatesRotation());
        if (sameProperty && other.path() == track.path()) {
            const std::string what(track.animatesRotation() ? "rotation"
                                                            : toString(track.property()));
            throw std::invalid_argument("a second " + what + " track for \"" + track.path() + "\"");
        }
    }
    tracks_.push_back(std::move(track));
    return tracks_.back();
}

void AnimationClip::addEvent(double time, std::string method) {
    // The finite test is needed for NaN, which would pass both range comparisons.
    if (!std::isfinite(time) || time < 0 || time > length_) {
        throw std::invalid_argument("animation event \"" + method +
                                    "\": " + outsideClip(time, length_));
    }
    if (method.empty()) {
        throw std::invalid_argument("an animation event needs a method name");
    }
    // upper_bound goes past events of equal time. With events at 0.5 and 1, another one at 0.5
    // lands at index 1, behind the one added earlier.
    const auto at = std::upper_bound(events_.begin(), events_.end(), time,
                                     [](double t, const AnimationEvent& e) { return t < e.time; });
    events_.insert(at, AnimationEvent{time, std::move(method)});
}

namespace {

// Holds a track while it is being checked. An AnimationTrack cannot serve for this, since its
// constructor throws on bad keys, whereas parsing has to go on and collect further problems.
struct ParsedTrack {
    std::string path;
    TrackProperty property = TrackProperty::Position;
    Interpolation interpolation = Interpolation::Linear;
    std::vector<Keyframe> keys;
    // Cleared by a problem in the track's own members; fromJson() then drops the track.
    bool ok = true;
};

// `length` is null when the clip's own length was bad: key times are then not range-checked.
ParsedTrack parseTrack(const nlohmann::json& j, const std::string& where,
                       const std::optional<double>& length, Problems& problems) {
    ParsedTrack t;
    if (!j.is_object()) {
        problems.add(where, "expected an object, got " + describe(j));
        t.ok = false;
        return t;
    }
    // Leaves ok alone, so the track still takes part in the check for duplicates. Any problem
    // added here makes fromJson() fail at its end.
    anim_detail::rejectUnknownKeys(j, {"path", "property", "keys", "interpolation"}, where,
                                   problems);
    if (const auto it = j.find("path"); it != j.end()) {
        if (!it->is_string()) {
            problems.add(member(where, "path"), "expected a child path, got " + describe(*it));
            t.ok = false;
        } else if (t.path = it->get<std::string>(); !isChildPath(t.path)) {
            problems.add(member(where, "path"), "\"" + t.path + "\" is not a child path");
            t.ok = false;
        }
    }
    // Tested separately because readChoice() would quietly turn a missing property into Position.
    // The interpolation below is optional and relies on exactly that fallback.
    if (!j.contains("property")) {
        problems.add(where, "missing \"property\"");
        t.ok = false;
    } else if (auto p = readChoice(j, "property", TrackProperty::Position, kProperties, where,
                                   problems)) {
        t.property = *p;
    } else {
        t.ok = false;
    }
    if (auto i = readChoice(j, "interpolation", Interpolation::Linear, kInterpolations, where,
                            problems)) {
        t.interpolation = *i;
    } else {
        t.ok = false;
    }

    // Keys are read last, so that the early returns below do not hide problems in the path,
    // property or interpolation.
    const auto keys = j.find("keys");
    if (keys == j.end()) {
        problems.add(where, "missing \"keys\"");
        t.ok = false;
        return t;
    }
    const std::string keysWhere = member(where, "keys");
    if (!keys->is_array() || keys->empty()) {
        problems.add(keysWhere,
                     "expected a non-empty list of [time, x, y, z], got " + describe(*keys));
        t.ok = false;
        return t;
    }
    std::optional<double> previous;
    for (size_t i = 0; i < keys->size(); ++i) {
        const auto& k = (*keys)[i];
        const std::string keyWhere = element(keysWhere, i);
        // Integers count as numbers here. The indexing of k further down relies on this test
        // having found four elements.
        const bool shaped =
            k.is_array() && k.size() == 4 && std::all_of(k.begin(), k.end(), isFiniteNumber);
        if (!shaped) {
            problems.add(keyWhere, "expected [time, x, y, z], got " + describe(k));
            t.ok = false;
            continue;
        }
        const double time = k[0].get<double>();
        // Without a valid length only the range test is skipped; the order of the keys is still
        // checked.
        if (length && (time < 0 || time > *length)) {
            problems.add(keyWhere, outsideClip(time, *length));
            t.ok = false;
        } else if (previous && !(time > *previous)) {
            problems.add(keyWhere, "time " + number(time) +
                                       " does not come after the previous key's " +
                                       number(*previous));
            t.ok = false;
        }
        // Moves on even after a bad time, so one slip is not reported again for each key that
        // follows. For times 0, 2, 1, 1.5 only the 1 is reported, and 1.5 is then compared with 1.
        // Misshapen keys are passed over and never become the previous one.
        previous = time;
        t.keys.push_back({time, Vec3(k[1].get<float>(), k[2].get<float>(), k[3].get<float>())});
    }
    return t;
}

} // namespace

std::shared_ptr<AnimationClip> AnimationClip::fromJson(const nlohmann::json& j,
                                                       std::string& error) {
    if (!j.is_object()) {
        error = "expected a JSON object, got " + describe(j);
        return nullptr;
    }
    Problems problems;
    anim_detail::rejectUnknownKeys(j, {"length", "wrapMode", "tracks", "events"}, "", problems);

    // Stays empty when the length is missing or bad. Parsing goes on without it, so the same run
    // can also report problems in tracks and events.
    std::optional<double> length;
    if (const auto it = j.find("length"); it == j.end()) {
        problems.add("", "missing \"length\"");
    } else if (!isFiniteNumber(*it) || !(it->get<double>() > 0)) {
        problems.add("length", "expected a positive number of seconds, got " + describe(*it));
    } else {
        length = it->get<double>();
    }
    const auto wrapMode = readChoice(j, "wrapMode", WrapMode::Once, kWrapModes, "", problems);

    std::vector<ParsedTrack> tracks;
    if (const auto it = j.find("tracks"); it != j.end()) {
        if (!it->is_array()) {
            problems.add("tracks", "expected a list, got " + describe(*it));
        } else {
            for (size_t i = 0; i < it->size(); ++i) {
                const std::string where = element("tracks", i);
                ParsedTrack t = parseTrack((*it)[i], where, length, problems);
                // A bad track is never stored, so later tracks are not compared with it.
                if (!t.ok) {
                    continue;
                }
                const bool rotation =
                    t.property == TrackProperty::Rotation || t.property == TrackProperty::Euler;
                for (const auto& other : tracks) {
                    const bool otherRotation = other.property == TrackProperty::Rotation ||
                                               other.property == TrackProperty::Euler;
                    // The same rule as in addTrack(), applied early so that a clash becomes a
                    // reported problem and not an exception. A rotation and an euler track on
                    // "Door" clash; a position and a scale track there do not.
                    const bool clash = other.property == t.property || (rotation && otherRotation);
                    if (clash && other.path == t.path) {
                        const std::string what(rotation ? "rotation" : toString(t.property));
                        problems.add(where, "a second " + what + " track for \"" + t.path + "\"");
                        t.ok = false;
                        break;
                    }
                }
                if (t.ok) {
                    tracks.push_back(std::move(t));
                }
            }
        }
    }

    std::vector<AnimationEvent> events;
    if (const auto it = j.find("events"); it != j.end()) {
        if (!it->is_array()) {
            problems.add("events", "expected a list, got " + describe(*it));
        } else {
            for (size_t i = 0; i < it->size(); ++i) {
                const auto& e = (*it)[i];
                const std::string where = element("events", i);
                if (!e.is_object()) {
                    problems.add(where, "expected an object, got " + describe(e));
                    continue;
                }
                anim_detail::rejectUnknownKeys(e, {"time", "method"}, where, problems);
                AnimationEvent event;
                // Time and method are checked independently, so an event with both wrong gives two
                // problems.
                bool ok = true;
                if (const auto t = e.find("time"); t == e.end()) {
                    problems.add(where, "missing \"time\"");
                    ok = false;
                } else if (!isFiniteNumber(*t)) {
                    problems.add(member(where, "time"), "expected a number, got " + describe(*t));
                    ok = false;
                } else if (event.time = t->get<double>();
                           length && (event.time < 0 || event.time > *length)) {
                    problems.add(member(where, "time"), outsideClip(event.time, *length));
                    ok = false;
                }
                if (const auto m = e.find("method"); m == e.end()) {
                    problems.add(where, "missing \"method\"");
                    ok = false;
                } else if (!m->is_string() || m->get<std::string>().empty()) {
                    // An empty name is refused here because addEvent() would throw on it.
                    problems.add(member(where, "method"),
                                 "expected a method name, got " + describe(*m));
                    ok = false;
                } else {
                    event.method = m->get<std::string>();
                }
                if (ok) {
                    events.push_back(std::move(event));
                }
            }
        }
    }

    // A missing length or wrap mode has already added its problem, so error is never left without
    // a reason. Naming them here guards the two dereferences below.
    if (!problems.empty() || !length || !wrapMode) {
        error = problems.joined();
        return nullptr;
    }
    // Nothing is built until the whole file has passed. The checks above cover the conditions on
    // which the constructors, addTrack() and addEvent() throw, so a bad file ends in the error
    // text and not in an exception.
    auto clip = std::make_shared<AnimationClip>(*length, *wrapMode);
    for (auto& t : tracks) {
        clip->addTrack(std::move(t.path), t.property, std::move(t.keys), t.interpolation);
    }
    // Events may stand in any order in the file, since addEvent() sorts each one into place by
    // time.
    for (auto& e : events) {
        clip->addEvent(e.time, std::move(e.method));
    }
    return clip;
}

std::shared_ptr<AnimationClip> AnimationClip::load(const std::filesystem::path& file,
                                                   std::string& error) {
    std::string problem;
    const auto json = anim_detail::readJsonFile(file, problem);
    std::shared_ptr<AnimationClip> clip;
    if (json) {
        clip = fromJson(*json, problem);
    }
    // Covers both a file that could not be read and one that did not parse into a clip. On success
    // the caller's error is left untouched.
    if (!clip) {
        error = file.string() + ": " + problem;
    }
    return clip;
}

} // namespace engine

#pragma once
// Animation clips: keyframed transform tracks on child paths plus events that call methods by
// name. Stored as JSON in assets/clips/<name>.json (format in engine/anim/README.md); also built
// in code for tests and tools.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Assets.h"
#include "engine/core/Math.h"

namespace engine {

// What happens when the playhead reaches an end of the clip.
enum class WrapMode {
    Once,        // stops; the last pose stays and the clip rewinds to time 0
    Loop,        // jumps to the other end and goes on
    PingPong,    // turns round and goes on
    ClampForever // holds the end pose and keeps playing (is-playing stays true)
};

enum class TrackProperty {
    Position, // local position
    Rotation, // local rotation; keys in Euler degrees, interpolated along the shortest arc
    Scale,    // local scale
    Euler     // local rotation; the Euler angles themselves are interpolated, so a key pair
              // 0 -> 360 spins a full turn (a wheel, a fan) where Rotation would not move
};

enum class Interpolation {
    Linear,
    Step // holds each key's value until the next key
};

std::string_view toString(WrapMode mode);
std::string_view toString(TrackProperty property);
std::string_view toString(Interpolation interpolation);
std::optional<WrapMode> wrapModeFromString(std::string_view text);
std::optional<TrackProperty> trackPropertyFromString(std::string_view text);
std::optional<Interpolation> interpolationFromString(std::string_view text);

struct Keyframe {
    double time = 0;
    Vec3 value{0, 0, 0};
};

// One property of one transform over time. Keys are in strictly increasing time order; the value
// before the first key is the first key's, after the last key the last key's.
class AnimationTrack {
public:
    // Throws std::invalid_argument on no keys or times that do not increase.
    AnimationTrack(std::string path, TrackProperty property, std::vector<Keyframe> keys,
                   Interpolation interpolation = Interpolation::Linear);

    // Child path from the animated object ("Door/Hinge"); empty for the object itself.
    const std::string& path() const { return path_; }
    TrackProperty property() const { return property_; }
    Interpolation interpolation() const { return interpolation_; }
    const std::vector<Keyframe>& keys() const { return keys_; }
    bool animatesRotation() const {
        return property_ == TrackProperty::Rotation || property_ == TrackProperty::Euler;
    }

    // Position and scale tracks.
    Vec3 sampleVector(double time) const;
    // Rotation and Euler tracks.
    Quat sampleRotation(double time) const;

private:
    // Index i such that keys_[i].time <= time < keys_[i + 1].time, and the blend factor
    // between the two (0 for step tracks and outside the key range).
    struct Span {
        size_t index;
        float t;
    };
    Span locate(double time) const;

    std::string path_;
    TrackProperty property_;
    Interpolation interpolation_;
    std::vector<Keyframe> keys_;
    std::vector<Quat> rotations_; // keys of Rotation tracks, converted once
};

struct AnimationEvent {
    double time = 0;
    std::string method; // a registered no-argument method of a component of the animated object
};

class AnimationClip {
public:
    // Throws std::invalid_argument unless `length` is a positive finite number of seconds.
    explicit AnimationClip(double length, WrapMode wrapMode = WrapMode::Once);

    double length() const { return length_; }
    WrapMode wrapMode() const { return wrapMode_; }
    const std::vector<AnimationTrack>& tracks() const { return tracks_; }
    // In time order (events at the same time keep the order they were added in).
    const std::vector<AnimationEvent>& events() const { return events_; }

    // Throws std::invalid_argument when a key lies outside 0..length or the same transform
    // property already has a track.
    const AnimationTrack& addTrack(AnimationTrack track);
    const AnimationTrack& addTrack(std::string path, TrackProperty property,
                                   std::vector<Keyframe> keys,
                                   Interpolation interpolation = Interpolation::Linear) {
        return addTrack(AnimationTrack(std::move(path), property, std::move(keys), interpolation));
    }
    // Throws std::invalid_argument for a time outside 0..length or an empty method name.
    void addEvent(double time, std::string method);

    // Parses the clip file format. On failure returns null and sets `error` to every problem
    // found, "where: what" joined by "; ".
    static std::shared_ptr<AnimationClip> fromJson(const nlohmann::json& json, std::string& error);
    // Reads and parses a clip file; errors start with the file name.
    static std::shared_ptr<AnimationClip> load(const std::filesystem::path& file,
                                               std::string& error);

private:
    double length_;
    WrapMode wrapMode_;
    std::vector<AnimationTrack> tracks_;
    std::vector<AnimationEvent> events_;
};

template <> struct AssetTraits<AnimationClip> {
    static constexpr const char* kind = "clip";
    static constexpr const char* folder = "clips";
    static constexpr const char* extension = ".json";
    static std::shared_ptr<AnimationClip> load(const std::filesystem::path& file,
                                               std::string& error) {
        return AnimationClip::load(file, error);
    }
};

} // namespace engine

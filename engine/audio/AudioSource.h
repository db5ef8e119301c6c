#pragma once
// A sound emitter on a scene object, and the listener that hears them.
//
// Playback state lives in the AudioService, measured in game time: a non-looping clip has ended
// once its length / pitch of game time has passed, whichever backend plays it. Disabling the
// component or deactivating its object stops what it plays; activating it again starts its clip
// anew when `playOnAwake` is set.
#include <cmath>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Reflection.h"

namespace engine {

class AudioService;
class TypeRegistry;
class World;

// A float that is always within 0..1, whoever writes it (code or scene data). NaN reads as 0.
class UnitFloat {
public:
    constexpr UnitFloat(float v = 0) : value_(clamp(v)) {}
    constexpr UnitFloat& operator=(float v) {
        value_ = clamp(v);
        return *this;
    }
    // Fades step the volume in place: the result is clamped like any other write.
    constexpr UnitFloat& operator+=(float d) { return *this = value_ + d; }
    constexpr UnitFloat& operator-=(float d) { return *this = value_ - d; }
    constexpr operator float() const { return value_; }
    constexpr float value() const { return value_; }
    static constexpr float clamp(float v) { return v >= 1.0f ? 1.0f : (v > 0.0f ? v : 0.0f); }

private:
    float value_;
};

template <> struct FieldCodec<UnitFloat> {
    static std::string name() { return "float"; }
    static Json toJson(UnitFloat v) { return v.value(); }
    static std::string fromJson(UnitFloat& v, const Json& j, FieldContext&) {
        if (!j.is_number()) {
            return "expected a number, got " + detail::describe(j);
        }
        v = j.get<float>();
        return {};
    }
};

class AudioSource : public Component {
public:
    AssetRef<AudioClip> clip;
    UnitFloat volume{1.0f};
    float pitch = 1; // playback speed; 0 or less holds the sound still
    bool loop = false;
    bool playOnAwake = true; // plays `clip` whenever the component becomes active
    float spatialBlend = 0;  // 0 plays flat ("in the head"); 0.5 and above places it in the world
    float minDistance = 1;   // full volume up to here
    float maxDistance = 500; // no further fall-off beyond here
    bool mute = false;       // keeps playing, silently
    // spatialBlend, minDistance and maxDistance take effect at the next play(); the rest at once
    // through the setters, or at the next audio advance when written directly.

    static void registerType(TypeRegistry& types);

    // Plays `clip` from the start (restarting it if it plays); one-shots go on.
    void play();
    // Stops the clip and every one-shot of this source.
    void stop();
    void pause();
    void unPause();
    // True while the clip or a one-shot plays and the source is not paused. The game-wide pause
    // does not change it.
    bool isPlaying() const;
    // Plays `oneShot` once over whatever this source plays, at volume * volumeScale, from this
    // source's position; stop() ends it too.
    void playOneShot(const AssetRef<AudioClip>& oneShot, float volumeScale = 1.0f);

    // Applied at once; writing the fields directly takes effect at the next audio advance.
    void setVolume(float v);
    void setPitch(float p);
    void setLoop(bool l);
    void setMute(bool m);

    // Seconds into the clip (0 when it does not play); setting it seeks.
    double time() const;
    void setTime(double seconds);

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

    // Calls by name (animation events, buttons).
    void Play() { play(); }
    void Stop() { stop(); }
    void Pause() { pause(); }
    void UnPause() { unPause(); }

private:
    AudioService& service() const;
};

// The ears of the scene, on the main camera's object. When several are enabled, one on an object
// tagged "MainCamera" wins, then the one enabled last (the camera switched to).
class AudioListener : public Component {
public:
    static void registerType(TypeRegistry& types);
    void onEnable() override;
    void onDisable() override;
};

// Plays `clip` once at `position` from a temporary object "One shot audio", which is destroyed
// when the sound ends. Returns that object (null without a clip).
GameObject* playClipAtPoint(World& world, const AssetRef<AudioClip>& clip, const Vec3& position,
                            float volume = 1.0f);

} // namespace engine

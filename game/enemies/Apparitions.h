#pragma once
// The house's scripted scares, each a small component on its own object: the second figure fading
// in and out, the volumes that remove her or move the chasing figure, the face that flashes up,
// heads that appear, vanish or swap their picture, the mannequin that turns to watch, and the
// chasing figure's two sound tables. Most begin when their object is switched on and end by
// destroying their own object; none of them keeps anything across days.
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Sequence.h"

namespace engine {
class Collider;
class World;
} // namespace engine

namespace game {

// The second figure: fades in for 5 s, out for 4, in for 5 and out for the last 7, then her
// object is gone. The alpha is moved, never clamped: a large fadeSpeed takes it past 0 and 1.
class orlithAppear : public engine::Component {
public:
    using Object = engine::Handle<engine::GameObject>;
    static constexpr float kFadeRate = 0.01f; // alpha a second, times fadeSpeed
    static constexpr double kFirstIn = 5, kFirstOut = 4, kSecondIn = 5, kLastOut = 3,
                            kMistSettles = 4;

    bool OrlithAppear = false;
    bool fadeUpDown = false; // false fades in, true fades out
    float fadeSpeed = 0;
    Object orlithTexture;     // her body: every renderer from here down
    Object orlithHairTexture; // her hair, likewise
    Object particleSys;       // the mist around her

    void start() override;
    void update() override;
    engine::Sequence appear();

    static void registerType(engine::World& world);
};

// A volume that removes the second figure when the player walks in, once.
class deactivateOrlith : public engine::Component {
public:
    engine::Handle<engine::GameObject> orlith;

    void onTriggerEnter(engine::Collider& other) override;
    static void registerType(engine::World& world);
};

// A face that flashes up for a tenth of a second, at most once a game, when the scene asks.
class MomHead : public engine::Component {
public:
    static constexpr double kFlash = 0.1;

    engine::Handle<engine::GameObject> momFaceScare;
    bool faceReady = false; // the request: set by the scene, never by the code
    bool faceNot = false;   // the flash has happened
    engine::Handle<engine::GameObject> ljudHolder; // not used

    void update() override;
    engine::Sequence faceScare();
    static void registerType(engine::World& world);
};

// Shows a head 5 s after its own object is switched on.
class startMomHead : public engine::Component {
public:
    static constexpr double kDelay = 5;
    engine::Handle<engine::GameObject> head;

    void start() override;
    engine::Sequence showLater();
    static void registerType(engine::World& world);
};

// Destroys a head 1 s after its own object is switched on.
class selfDestructMomFly : public engine::Component {
public:
    static constexpr double kDelay = 1;
    engine::Handle<engine::GameObject> head;

    void start() override;
    engine::Sequence destroyLater();
    static void registerType(engine::World& world);
};

// An on-screen head that looks right and left in turn, 10 s each, for as long as it lives.
class movHead : public engine::Component {
public:
    static constexpr double kEach = 10;

    std::string headR; // the pictures (sprites)
    std::string headL;
    engine::Handle<engine::GameObject> head; // the on-screen image
    bool headMove = false;

    void start() override;
    void update() override;
    engine::Sequence firstSwap();
    engine::Sequence moveHead();
    static void registerType(engine::World& world);

private:
    void show(const std::string& picture);
};

// A mannequin that turns to watch the player for 5 s after each entry into its volume, and is
// gone 35 s after the entry that began the first of those watches.
class manikinMove : public engine::Component {
public:
    static constexpr double kWatch = 5, kThenGone = 30;

    bool startStopMoving = false;
    bool soundPlayed = false;
    engine::Handle<engine::Transform> player; // "Player", found at start
    int damping = 2;
    engine::Handle<engine::GameObject> soundHolder;    // "SoundEffects", found at start
    engine::Handle<engine::GameObject> gameController; // "GameController", found at start; unused

    void start() override;
    void update() override;
    void onTriggerEnter(engine::Collider& other) override;
    engine::Sequence Timer();
    static void registerType(engine::World& world);
};

// Twin volumes that move the chasing figure to a point when the player walks in, unless the
// figure sees the player.
class MomTeleport : public engine::Component {
public:
    engine::Handle<engine::GameObject> mom;
    engine::Handle<engine::Transform> teleportPoint;

    void onTriggerEnter(engine::Collider& other) override;
    static void registerType(engine::World& world);
};

class TeleportMonster : public engine::Component {
public:
    engine::Handle<engine::GameObject> monster;
    engine::Handle<engine::Transform> teleportPoint;

    void onTriggerEnter(engine::Collider& other) override;
    static void registerType(engine::World& world);
};

// A volume that sends the chasing figure away when it walks in.
class teleportAwayTrigger : public engine::Component {
public:
    engine::Handle<engine::Transform> teleportPointNOS;
    engine::Handle<engine::GameObject> NOS;

    void onTriggerEnter(engine::Collider& other) override;
    static void registerType(engine::World& world);
};

// The chasing figure's breathing, on its own audio source.
class maniacBreath : public engine::Component {
public:
    using SoundClip = engine::AssetRef<engine::AudioClip>;
    SoundClip breathSlow, breathFast, hurt, freezed;

    void start() override;
    void maniacBreathSlow();
    void maniacBreathFast();
    void maniachurt();
    void maniafreezed();
    void stopAudio() {}
    static void registerType(engine::World& world);

private:
    void playOwn(const SoundClip& clip);
};

// The chasing figure's voice and blade.
class maniacScream : public engine::Component {
public:
    using SoundClip = engine::AssetRef<engine::AudioClip>;
    SoundClip seePlayerSound, hitSword, scream;
    bool screamNow = false; // not used

    void maniacSeePlayer();
    void swordHit();
    void ManiacScream();
    static void registerType(engine::World& world);
};

class ManiacArmSmash : public engine::Component {
public:
    engine::AssetRef<engine::AudioClip> smashSound; // not used
    static void registerType(engine::World& world);
};

class SetRotationHead : public engine::Component {
public:
    static void registerType(engine::World& world);
};

class NPCMovement : public engine::Component {
public:
    static void registerType(engine::World& world);
};

} // namespace game

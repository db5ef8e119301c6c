#pragma once
// The lifeless copies of the enemy that a knock-out leaves where she stood, and what they do:
// a ragdoll lies for a while, fades out and arms her return (`RagdollFade`; after a shot
// `RagdollShotFade`, thrown away from the player by `adForceToBody`); the frozen figure stands,
// shatters into its pieces and arms her return (`VexaBreak`). Copies bear "(Clone)" names, and the
// day cycle removes "VexaRagdoll(Clone)" at its endings.
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace engine {
class MeshRenderer;
class World;
} // namespace engine

namespace game {

class vexaRestart;

class RagdollFade : public engine::Component {
public:
    using Object = engine::Handle<engine::GameObject>;

    static constexpr float kExtremeLyingTime = 15;
    static constexpr float kFadePerSecond = 0.2f; // alpha
    // The engine's built-in blend of a lit colour by its alpha.
    static constexpr const char* kFadeShader = "Transparent/VertexLit";

    Object gameController;   // "GameController", found at start
    bool ragdollFade = true; // the template stores false: the copy lies still first
    std::string shader1;
    std::string shader2; // set at start: the transparent shader the fade needs
    engine::Handle<engine::MeshRenderer> rend;
    Object ragdollTexture, Hair;                      // their renderers (and their children's) fade
    Object leg1Texture, leg2Texture, Eyes, Tand, Bat; // hidden while the fade runs
    float fadeStartTime = 0;                          // lying time, on every difficulty but extreme
    float timerCount = 5;                             // seconds of fade left
    bool checkFadeEarly = true;

    void start() override;
    void update() override;

    static void registerType(engine::World& world);

protected:
    // Arms the countdown with the delay that fits this copy.
    virtual void armRespawn(vexaRestart& restart);

private:
    engine::Sequence lie();
    void fade(float dt);
};

// The ragdoll of a shot: the same, with the longer delay after a shot.
class RagdollShotFade : public RagdollFade {
public:
    static void registerType(engine::World& world);

protected:
    void armRespawn(vexaRestart& restart) override;
};

// The frozen figure: stands, then shatters (at once if it lands on a floor) and is removed 5 s
// later.
class VexaBreak : public engine::Component {
public:
    using Object = engine::Handle<engine::GameObject>;

    static constexpr float kExtremeStandingTime = 15;
    static constexpr double kPiecesLast = 5;

    Object parent;                       // the figure's root, destroyed at the end
    Object gameController;               // "GameController", found at start
    Object top, head, leftArm, RightArm; // the pieces, each on a kinematic body
    engine::AssetRef<engine::AudioClip> crashLjud;
    bool haveBreaked = false;
    float fadeStartTime = 0; // standing time, on every difficulty but extreme

    // Shatters the figure, once.
    void startBrake();
    // Waits, arms the enemy's return and removes the pieces.
    engine::Sequence Destroytimer();

    void start() override;
    void onTriggerEnter(engine::Collider& other) override;

    static void registerType(engine::World& world);

private:
    engine::Sequence stand();
};

// On the thrown part of the shot ragdoll: one push away from the player when it starts.
class adForceToBody : public engine::Component {
public:
    static constexpr float kPush = 500;

    engine::Handle<engine::GameObject> player; // "Player", found at start
    bool vexaShoot = false;

    void start() override;

    static void registerType(engine::World& world);
};

// On ragdoll parts: a thud each time the part lands on a floor.
class ragdollFallSound : public engine::Component {
public:
    engine::AssetRef<engine::AudioClip> ObjectLjud;

    void onTriggerEnter(engine::Collider& other) override;

    static void registerType(engine::World& world);
};

// A ragdoll that appears 5 s after this object starts, in its place; the object then goes.
class spawnRagdoll : public engine::Component {
public:
    static constexpr double kDelay = 5;

    engine::Handle<engine::Transform> vexaRagdoll; // a ragdoll template

    void start() override;

    static void registerType(engine::World& world);

private:
    engine::Sequence appear();
};

} // namespace game

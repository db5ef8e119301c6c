#pragma once
// The things that fall off shelves and tables and make a noise the enemy hears. Each one is a
// trigger volume that moves with the visible object (`ParentObject`); when the volume touches the
// floor, one run of the floor-hit routine starts: the enemy's hearing fields, a sound, a noise
// target, and afterwards whatever the kind of object does (freeze where it lies, hand itself to the
// furniture reset under its "(Clone)" name, vanish). The kinds differ only in the rules below, so
// one routine serves them all; each kind is its own component type because the scene names it.
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "game/common/NoiseTarget.h"

namespace engine {
class World;
}

namespace game {

// Hands a fallen object to the furniture reset: its name with "(Clone)" after it. A bounce during
// the noise's wait marks it again, so the suffix is added only when it is not there yet.
void markFallen(engine::GameObject& object);

struct FallRules {
    enum class Sound { BeforeTarget, WithNewTarget, None };
    bool alsoGravel = false;          // reacts to "grus" as well as to the floor
    bool clearsResetSafeTimer = true; // besides zeroing the search timer
    Sound sound = Sound::BeforeTarget;
    OldOnlyRule rule = OldOnlyRule::Replace;
    bool ownColliderOff = false; // the trigger volume goes off after the noise
};

class FloorHitNoise : public engine::Component {
public:
    using Object = engine::Handle<engine::GameObject>;

    Object Vexa;                                   // "VexaParent", found at start
    engine::Handle<engine::Transform> spawnObject; // the noise-target template
    Object ParentObject;                           // the visible falling object

    void start() override;
    void onTriggerEnter(engine::Collider& other) override;

protected:
    explicit FloorHitNoise(FallRules rules) : rules_(rules) {}

    // Whether this kind is done reacting (a once-only flag); sets the flag when it answers false.
    virtual bool takeOnce() { return false; }
    virtual const engine::AssetRef<engine::AudioClip>* noiseClip() = 0;
    // A body that is not the floor: the kinds that answer "Player" or "resetfloor" do so here.
    virtual void otherBody(engine::Collider& /*other*/) {}
    // The kind's own steps once the noise is made (after the target's half-second wait).
    virtual engine::Sequence afterNoise() = 0;

    // Collider off and rigid body kinematic: the object stays where it lies.
    void freezeParent();
    engine::GameObject& parent(); // ParentObject, which the scene must give

private:
    engine::Sequence FloorHitNoiseRoutine();
    void playClip(const engine::AssetRef<engine::AudioClip>* clip);

    FallRules rules_;
};

// Lands once: frozen and marked fallen 5 seconds after the noise.
class objectFallFloor : public FloorHitNoise {
public:
    engine::AssetRef<engine::AudioClip> ObjectLjud;
    bool touchGround = false;
    objectFallFloor() : FloorHitNoise({.ownColliderOff = true}) {}
    static void registerType(engine::World& world);

protected:
    bool takeOnce() override;
    const engine::AssetRef<engine::AudioClip>* noiseClip() override { return &ObjectLjud; }
    engine::Sequence afterNoise() override;
};

// Lands once: frozen and marked fallen after 3 seconds, gone 10 seconds later.
class ObjectFallFloorDestroys : public FloorHitNoise {
public:
    engine::AssetRef<engine::AudioClip> ObjectLjud;
    bool touchGround = false;
    ObjectFallFloorDestroys()
        : FloorHitNoise({.clearsResetSafeTimer = false, .ownColliderOff = true}) {}
    static void registerType(engine::World& world);

protected:
    bool takeOnce() override;
    const engine::AssetRef<engine::AudioClip>* noiseClip() override { return &ObjectLjud; }
    engine::Sequence afterNoise() override;
};

// Every landing is a noise; the sound comes with a new target only.
class ObjectFallFloorMultiple : public FloorHitNoise {
public:
    engine::AssetRef<engine::AudioClip> ObjectLjud;
    ObjectFallFloorMultiple()
        : FloorHitNoise({.clearsResetSafeTimer = false,
                         .sound = FallRules::Sound::WithNewTarget,
                         .ownColliderOff = true}) {}
    static void registerType(engine::World& world);

protected:
    const engine::AssetRef<engine::AudioClip>* noiseClip() override { return &ObjectLjud; }
    engine::Sequence afterNoise() override;
};

// A painting: every touch of the floor is a noise with one of its clips; marked fallen once.
class objectsFallFloorTavla : public FloorHitNoise {
public:
    std::vector<engine::AssetRef<engine::AudioClip>> ObjectLjud;
    bool notMore = false;
    objectsFallFloorTavla() : FloorHitNoise({.rule = OldOnlyRule::Clear}) {}
    void nameIt();
    static void registerType(engine::World& world);

protected:
    const engine::AssetRef<engine::AudioClip>* noiseClip() override;
    engine::Sequence afterNoise() override;
};

// A candlestick: its capsule and box colliders both go off.
class ljusstakeFallFloar : public FloorHitNoise {
public:
    engine::AssetRef<engine::AudioClip> ObjectLjud;
    ljusstakeFallFloar() : FloorHitNoise({.ownColliderOff = true}) {}
    static void registerType(engine::World& world);

protected:
    const engine::AssetRef<engine::AudioClip>* noiseClip() override { return &ObjectLjud; }
    engine::Sequence afterNoise() override;
};

// A dropped hand item: a noise on the floor; a "resetfloor" volume sends it back to the reset
// point.
class HandObjectFalls : public FloorHitNoise {
public:
    engine::AssetRef<engine::AudioClip> ObjectLjud;
    engine::Handle<engine::Transform> objectResetPos; // "ObjectResetPoint", found at start
    HandObjectFalls() : FloorHitNoise({.rule = OldOnlyRule::Clear}) {}
    void start() override;
    static void registerType(engine::World& world);

protected:
    const engine::AssetRef<engine::AudioClip>* noiseClip() override { return &ObjectLjud; }
    void otherBody(engine::Collider& other) override;
    engine::Sequence afterNoise() override;
};

// A thrown lure: silent, on the floor or the gravel; gone 5 seconds after it lands.
class noiceObjectFalls : public FloorHitNoise {
public:
    noiceObjectFalls()
        : FloorHitNoise({.alsoGravel = true,
                         .clearsResetSafeTimer = false,
                         .sound = FallRules::Sound::None,
                         .rule = OldOnlyRule::Clear}) {}
    engine::Sequence destroy();
    static void registerType(engine::World& world);

protected:
    const engine::AssetRef<engine::AudioClip>* noiseClip() override { return nullptr; }
    engine::Sequence afterNoise() override;
};

// Things that fall across the way (planks, boxes): two seconds after the noise the player walks
// through them.
class FallenObstacle : public FloorHitNoise {
public:
    engine::AssetRef<engine::AudioClip> ObjectLjud;
    bool haveMakedSound = false;
    engine::Sequence HaveMakedSound();

protected:
    explicit FallenObstacle(FallRules rules) : FloorHitNoise(rules) {}
    const engine::AssetRef<engine::AudioClip>* noiseClip() override { return &ObjectLjud; }
    void otherBody(engine::Collider& other) override;
};

class objectSoundAndDestroys : public FallenObstacle {
public:
    objectSoundAndDestroys() : FallenObstacle({.rule = OldOnlyRule::Clear}) {}
    static void registerType(engine::World& world);

protected:
    engine::Sequence afterNoise() override;
};

class PlanksMakesSound : public FallenObstacle {
public:
    PlanksMakesSound()
        : FallenObstacle({.sound = FallRules::Sound::WithNewTarget, .rule = OldOnlyRule::Clear}) {}
    static void registerType(engine::World& world);

protected:
    engine::Sequence afterNoise() override;
};

class KartongMakeSound : public FallenObstacle {
public:
    KartongMakeSound() : FallenObstacle({.rule = OldOnlyRule::Clear}) {}
    static void registerType(engine::World& world);

protected:
    engine::Sequence afterNoise() override;
};

} // namespace game

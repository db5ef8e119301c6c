#pragma once
// The flying arrow. Its root (`arrowHit`) hurts the enemy within its first 2 seconds: it sticks
// in her, knocks her out and 2 seconds later turns into a pick-up arrow where it stuck. A second
// volume (`arrowFalls`) makes one noise on the floor and brings the arrow back to the reset point
// when it falls out of the house.
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace engine {
class World;
}

namespace game {

class arrowHit : public engine::Component {
public:
    static constexpr double kArmed = 2;    // seconds in which the arrow can hurt
    static constexpr double kStuckFor = 2; // seconds before the pick-up arrow replaces it

    bool timer = false;                      // too old to hurt
    bool noMoreHit = false;                  // has hit the enemy
    float depth = 0;                         // how far it goes in along its own forward axis
    engine::Handle<engine::GameObject> Vexa; // "VexaParent", looked up each frame
    engine::Handle<engine::Transform> arrow; // the pick-up arrow template

    void start() override;
    void update() override;
    void onTriggerEnter(engine::Collider& other) override;

    static void registerType(engine::World& world);

private:
    engine::Sequence arm();
    engine::Sequence ArrowStickRoutine(engine::Handle<engine::Transform> into);
};

class arrowFalls : public engine::Component {
public:
    engine::Handle<engine::GameObject> Vexa;         // "VexaParent", found at start
    engine::Handle<engine::Transform> spawnObject;   // the noise-target template
    engine::Handle<engine::GameObject> ParentObject; // the arrow's root
    engine::AssetRef<engine::AudioClip> ObjectLjud;
    engine::Handle<engine::Transform> objectResetPos; // "ObjectResetPoint", found at start
    bool audioPlayed = false;                         // the one floor noise was made

    void start() override;
    void onTriggerEnter(engine::Collider& other) override;

    static void registerType(engine::World& world);

private:
    void floorNoise();
};

} // namespace game

#pragma once
// The bats: a flock object shown for two seconds when the player walks into a trigger volume (one
// of them also sets the chasing figure on the player's trail) or when a trigger object falls onto
// a floor. Each trigger fires once; the flock can be shown again by another.
#include "engine/core/Component.h"

namespace engine {
class World;
} // namespace engine

namespace game {

// The player walks in: the chasing figure sees and follows them, the bats fly, the next trigger
// is armed, and this one is spent.
class batsTrigger : public engine::Component {
public:
    engine::Handle<engine::GameObject> NOS; // carries AIfollow
    engine::Handle<engine::GameObject> nextTrigger;
    engine::Handle<engine::GameObject> bats;

    void onTriggerEnter(engine::Collider& other) override;
    static void registerType(engine::World& world);
};

// A trigger object that lands on the floor (tag "floor") lets the bats fly, once.
class TriggerBats : public engine::Component {
public:
    engine::Handle<engine::GameObject> bats;
    engine::Handle<engine::GameObject> triggerHolder;

    void onTriggerEnter(engine::Collider& other) override;
    static void registerType(engine::World& world);
};

// Hides the flock two seconds after each time it is shown. It must not sit on the flock itself,
// whose hiding would stop it.
class destroyBats : public engine::Component {
public:
    static constexpr float kFlight = 2;

    engine::Handle<engine::GameObject> bats;
    float timer = kFlight;

    void start() override;
    void update() override;
    static void registerType(engine::World& world);
};

} // namespace game

#pragma once
// The crossbow. Its on-screen button only asks for a shot; the crossbow's own frame launches a
// physical arrow at 30 units a second from its spawn point towards the point its aiming ray hits
// (100 units). A request waits while the ray finds nothing, but only while the crossbow is held
// and loaded: a crossbow put down or emptied drops the request.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Button;
class Rigidbody;
class World;
} // namespace engine

namespace game {

class ShootArrow : public engine::Component {
public:
    using Object = engine::Handle<engine::GameObject>;

    static constexpr float kRange = 100;
    static constexpr float kArrowSpeed = 30;

    Object SeeRay;                           // origin and forward axis of the aiming ray
    engine::Handle<engine::Rigidbody> arrow; // the flying-arrow template
    engine::Handle<engine::Transform> bulletSpawn;
    bool shooting = false; // a shot was asked for
    Object shootButton;
    Object gameController;  // carries InventoryController, which owns the load
    Object laddad, Oladdad; // the loaded and the unloaded crossbow in the hands
    Object Arrow;           // the dart lying on the loaded crossbow
    Object soundHolder;
    engine::Vec3 velocity{0, 0, 0};

    // Where the arrow flies from `spawn` to hit `target`; along `aim` (the ray's forward axis)
    // when the two points coincide.
    static engine::Vec3 launchDirection(const engine::Vec3& spawn, const engine::Vec3& target,
                                        const engine::Vec3& aim);

    void update() override;

    static void registerType(engine::World& world);

private:
    void launch(const engine::Vec3& target, const engine::Vec3& aim);
};

// The crossbow's on-screen button: its click asks for a shot.
class shootArrowButton : public engine::Component {
public:
    engine::Handle<engine::GameObject> shootHolder; // carries ShootArrow
    engine::Handle<engine::Button> btn1;

    void ArmCrossbowShot();
    void start() override;

    static void registerType(engine::World& world);
};

} // namespace game

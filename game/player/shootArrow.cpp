/*
 * Fires the crossbow in two steps. The button only raises a flag on the shooter; the shooter's
 * update then checks the inventory, casts a ray for a target, swaps the loaded look for the
 * unloaded one, uses up the arrow and launches a copy of the template.
 */
#include "game/player/shootArrow.h"

#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Button.h"
#include "game/common/Require.h"
#include "game/house/soundEffects.h"
#include "game/player/InventoryController.h"

namespace game {

// Unit vector from spawn to target: an offset of (3, 0, 4) has length 5 and gives (0.6, 0, 0.8).
// The negated comparison also sends a NaN length to the fallback.
engine::Vec3 ShootArrow::launchDirection(const engine::Vec3& spawn, const engine::Vec3& target,
                                         const engine::Vec3& aim) {
    const engine::Vec3 d = target - spawn;
    const float length = glm::length(d);
    // A hit at the spawn point itself gives no direction to fly in.
    if (!(length > 1e-6f)) {
        return aim;
    }
    return d / length;
}

void ShootArrow::update() {
    if (!shooting) {
        return;
    }
    InventoryController& inv =
        require<InventoryController>(*this, "gameController", gameController);
    if (!inv.havearmborst || !inv.armborstArrowOK) {
        // Nothing to shoot with: the press is dropped, not kept for a later crossbow.
        shooting = false;
        return;
    }
    const engine::Transform& ray = SeeRay->transform();
    const auto hit =
        world().service<engine::PhysicsWorld>().raycast(ray.position(), ray.forward(), kRange);
    if (!hit) {
        // The flag stays raised, so the shot goes off by itself once the ray meets something,
        // provided the inventory checks still pass.
        return; // waits for a frame in which the ray finds something
    }
    shooting = false;
    shootButton->setActive(false);
    laddad->setActive(false);
    Arrow->setActive(false);
    Oladdad->setActive(true);
    // With this cleared, another press is dropped until the flag is set again.
    inv.armborstArrowOK = false;
    inv.haveArrow = false;
    launch(hit->point, ray.forward());
    require<soundEffects>(*this, "soundHolder", soundHolder).CrossbowShoot();
}

// The arrow leaves from bulletSpawn but heads for the point the look ray hit, so it closes the gap
// between the two. Speed is kArrowSpeed at any distance, since the direction has unit length.
void ShootArrow::launch(const engine::Vec3& target, const engine::Vec3& aim) {
    const engine::Transform& spawn = *bulletSpawn;
    engine::GameObject& copy =
        world().instantiate(arrow->gameObject(), spawn.position(), spawn.rotation());
    const engine::Vec3 direction = launchDirection(spawn.position(), target, aim);
    require<engine::Rigidbody>(*this, "arrow", copy.handle()).setVelocity(direction * kArrowSpeed);
    // The copy was created with the spawn's rotation and is turned here to face its flight.
    copy.transform().setRotation(engine::lookRotation(direction));
}

void ShootArrow::registerType(engine::World& world) {
    using S = ShootArrow;
    world.types()
        .add<S>("ShootArrow")
        .field("SeeRay", &S::SeeRay)
        .field("arrow", &S::arrow)
        .field("bulletSpawn", &S::bulletSpawn)
        .field("shooting", &S::shooting)
        .field("shootButton", &S::shootButton)
        .field("gameController", &S::gameController)
        .expects<InventoryController>()
        .field("laddad", &S::laddad)
        .field("Oladdad", &S::Oladdad)
        .field("Arrow", &S::Arrow)
        .field("soundHolder", &S::soundHolder)
        .expects<soundEffects>()
        .field("velocity", &S::velocity);
}

void shootArrowButton::start() {
    require<engine::Button>(*this, "btn1", btn1).addListener([this] { ArmCrossbowShot(); });
}

// Pressing again before the shot changes nothing, as the flag holds one request and does not count
// presses.
void shootArrowButton::ArmCrossbowShot() {
    require<ShootArrow>(*this, "shootHolder", shootHolder).shooting = true;
}

void shootArrowButton::registerType(engine::World& world) {
    world.types()
        .add<shootArrowButton>("shootArrowButton")
        .field("shootHolder", &shootArrowButton::shootHolder)
        .expects<ShootArrow>()
        .field("btn1", &shootArrowButton::btn1)
        .method("ArmCrossbowShot", &shootArrowButton::ArmCrossbowShot);
}

} // namespace game

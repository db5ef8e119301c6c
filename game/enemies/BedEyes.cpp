/*
 * One shared base does the work for the three bed cameras: it sets a starting rotation, looks up
 * its camera object by name, then idles until lookAtVexa is set from outside. From then on each
 * frame turns the view a step and switches the look control off.
 */
#include "game/enemies/BedEyes.h"

#include <string>

#include "engine/core/World.h"
#include "game/enemies/Steering.h"
#include "game/player/CameraFollowExample.h"

namespace game {

void bedEyesBase::start() {
    transform().setLocalEulerAngles(startEuler_);
    // Handles assigned beforehand are dropped. If the lookup fails they stay empty, and the camera
    // still turns.
    playerStop = {};
    playerStopscript = {};
    if (engine::GameObject* cam = world().find(cameraName_)) {
        playerStop = cam->handle();
        if (auto* look = cam->getComponent<CameraFollowExample>()) {
            playerStopscript = look->handleAs<CameraFollowExample>();
        }
    }
}

void bedEyesBase::update() {
    if (!lookAtVexa) {
        return;
    }
    faceVexaBed();
    if (CameraFollowExample* look = playerStopscript.get()) {
        // Repeated each frame, so the control goes off again if something else enables it.
        look->setEnabled(false);
    }
}

void bedEyesBase::faceVexaBed() {
    const engine::Vec3 toVexa = vexa->position() - transform().position();
    // The step scales with frame time: speed 2 at 0.02 s allows 0.04 radians, and speed 0 never
    // turns.
    const engine::Vec3 turned =
        rotateTowards(transform().forward(), toVexa, speed * world().time().dt());
    transform().setRotation(engine::lookRotation(turned));
}

template <class T> void bedEyesBase::registerAs(engine::World& world, std::string name) {
    world.types()
        .add<T>(std::move(name))
        .template field<bool>("lookAtVexa", &T::lookAtVexa)
        .template field<engine::Handle<engine::Transform>>("vexa", &T::vexa)
        .template field<float>("speed", &T::speed)
        .template field<engine::Handle<engine::GameObject>>("playerStop", &T::playerStop)
        .template field<engine::Handle<CameraFollowExample>>("playerStopscript",
                                                             &T::playerStopscript)
        .template method<void>("faceVexaBed", &T::faceVexaBed);
}

void bedEyes::registerType(engine::World& world) {
    registerAs<bedEyes>(world, "bedEyes");
}
void bedEyes2::registerType(engine::World& world) {
    registerAs<bedEyes2>(world, "bedEyes2");
}
void bedEyes3::registerType(engine::World& world) {
    registerAs<bedEyes3>(world, "bedEyes3");
}

} // namespace game

#include "game/player/CameraFollowExample.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "game/common/Require.h"
#include "game/shell/saveSensitivityData.h"

namespace game {

void CameraFollowExample::start() {
    SensData = require<saveSensitivityData>(*this, "senseHolder", senseHolder)
                   .handleAs<saveSensitivityData>();
    PitchSpeed = SensData->sliderValue * 0.5f;
    YawSpeed = SensData->sliderValue;
    _transformCache = engine::Handle<engine::Transform>(gameObject().handle());
    engine::Transform* parent = transform().parent();
    _parentTransformCache = parent
                                ? engine::Handle<engine::Transform>(parent->gameObject().handle())
                                : engine::Handle<engine::Transform>();
}

void CameraFollowExample::update() {
    // The pitch rate follows last frame's yaw rate; a new sensitivity reaches the pitch a frame
    // after the yaw.
    PitchSpeed = playerActive->activeSelf() ? YawSpeed * 0.5f : 0.0f;
    SensData = require<saveSensitivityData>(*this, "senseHolder", senseHolder)
                   .handleAs<saveSensitivityData>();
    YawSpeed = SensData->sliderValue;

    const auto& in = world().service<engine::Input>();
    const float dt = world().time().dt();
    // The look axes' travel over this frame: a held axis times the frame time, a drag by its
    // length, so a drag turns the same at any frame rate.
    rotationx += in.axisTravel("Mouse Y", dt) * PitchSpeed * 0.5f;
    player->rotate({0, in.axisTravel("Mouse X", dt) * YawSpeed * 0.5f, 0}, true);
    rotationx = std::clamp(rotationx, -kPitchLimit, kPitchLimit);
    // The head's local y angle lands in its z: the head never yaws on its own, so both stay 0.
    const engine::Vec3 before = playerHead->localEulerAngles();
    playerHead->setLocalEulerAngles({-rotationx, 0, before.y});
}

void CameraFollowExample::registerType(engine::World& world) {
    world.types()
        .add<CameraFollowExample>("CameraFollowExample")
        .field("RotateJoystick", &CameraFollowExample::RotateJoystick)
        .field("PitchSpeed", &CameraFollowExample::PitchSpeed)
        .field("YawSpeed", &CameraFollowExample::YawSpeed)
        .field("player", &CameraFollowExample::player)
        .field("playerHead", &CameraFollowExample::playerHead)
        .field("Pitch", &CameraFollowExample::Pitch)
        .field("yaw", &CameraFollowExample::yaw)
        .field("rotationx", &CameraFollowExample::rotationx)
        .field("_transformCache", &CameraFollowExample::_transformCache)
        .field("_parentTransformCache", &CameraFollowExample::_parentTransformCache)
        .field("clampedRotation", &CameraFollowExample::clampedRotation)
        .field("touching", &CameraFollowExample::touching)
        .field("test", &CameraFollowExample::test)
        .field("playerActive", &CameraFollowExample::playerActive)
        .field("senseHolder", &CameraFollowExample::senseHolder)
        .expects<saveSensitivityData>()
        .field("SensData", &CameraFollowExample::SensData);
}

} // namespace game

#pragma once
// The look: the look area's axes yaw the body and pitch the head, at rates from the stored look
// sensitivity. The capture, hiding and ending sequences switch it off and on by its type name.
#include "engine/core/Component.h"

namespace engine {
class World;
}

namespace game {

class saveSensitivityData;

class CameraFollowExample : public engine::Component {
public:
    static constexpr float kPitchLimit = 80; // degrees up and down

    engine::Handle<engine::GameObject> RotateJoystick; // not used
    float PitchSpeed = 10;
    float YawSpeed = 10;
    engine::Handle<engine::Transform> player;     // the body that yaws
    engine::Handle<engine::Transform> playerHead; // the head that pitches
    float Pitch = 0;                              // not used
    float yaw = 0;                                // not used
    float rotationx = 0;                          // accumulated pitch, degrees
    engine::Handle<engine::Transform> _transformCache;
    engine::Handle<engine::Transform> _parentTransformCache;
    engine::Vec3 clampedRotation{0, 0, 0};           // not used
    bool touching = false;                           // not used
    bool test = false;                               // not used
    engine::Handle<engine::GameObject> playerActive; // while active the head may pitch
    engine::Handle<engine::GameObject> senseHolder;  // carries saveSensitivityData
    engine::Handle<saveSensitivityData> SensData;

    void start() override;
    void update() override;

    static void registerType(engine::World& world);
};

} // namespace game

#pragma once
// The cameras under the three beds. When the enemy looks under a bed its camera turns smoothly
// towards her and the player's look control stays off. One behaviour in three types, one per
// bed, differing only in the camera object they look up and the rotation they start with.
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class World;
}

namespace game {

class CameraFollowExample;

class bedEyesBase : public engine::Component {
public:
    bool lookAtVexa = false; // set when the enemy starts looking under this bed; never cleared here
    engine::Handle<engine::Transform> vexa;
    float speed = 0; // radians per second
    engine::Handle<engine::GameObject> playerStop;
    engine::Handle<CameraFollowExample> playerStopscript; // the look control

    void start() override;
    void update() override;
    // Turns towards `vexa` by at most `speed` radians per second.
    void faceVexaBed();

protected:
    bedEyesBase(std::string_view cameraName, engine::Vec3 startEuler)
        : cameraName_(cameraName), startEuler_(startEuler) {}

    template <class T> static void registerAs(engine::World& world, std::string name);

private:
    std::string_view cameraName_;
    engine::Vec3 startEuler_;
};

class bedEyes : public bedEyesBase {
public:
    bedEyes() : bedEyesBase("BedCam1", {0, -90, 0}) {}
    static void registerType(engine::World& world);
};

class bedEyes2 : public bedEyesBase {
public:
    bedEyes2() : bedEyesBase("BedCam2", {0, -90, 0}) {}
    static void registerType(engine::World& world);
};

class bedEyes3 : public bedEyesBase {
public:
    bedEyes3() : bedEyesBase("BedCam3", {0, 270, 0}) {}
    static void registerType(engine::World& world);
};

} // namespace game

#pragma once
// The shotgun. Its on-screen button only asks for a shot (`shooting`); the gun's own frame fires
// it: the recoil clips, the shot sound, the spent load, a noise where the player stands, and then
// along the look ray (13 units) a push on whatever body it meets and one effect chosen by the tag
// of what it hit. The gun fires whatever the ray finds.
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class World;
}

namespace game {

class shootGun : public engine::Component {
public:
    using Object = engine::Handle<engine::GameObject>;

    static constexpr float kRange = 13;

    Object SeeRay1; // origin and forward axis of the shot
    Object Vexa;
    Object playerShootAnim; // plays the player's recoil "shootGun"
    bool shooting = false;  // a shot was asked for; cleared when read
    Object shootButton;
    int power = 500;        // the force on a body hit
    Object ammoCheckHolder; // carries PickUp, which owns the load
    Object shotgunAnim;     // plays the gun's "Shoot"
    Object soundHolder;
    engine::Handle<engine::Transform> vexaHearSound; // the shot's noise template
    Object noiceDP;                                  // where the noise is left
    engine::Vec3 velocity{0, 0, 0};
    Object Spider;
    bool shootingOnGascan = false; // the gas can went off; never cleared
    Object rat1, rat2;
    Object crow, crowBurDead, crowEatDead;
    Object Skjutplatta;

    // The rows of the tag table, in the order they are compared.
    enum class Target {
        None,
        Vexa,
        BearTrap,
        SpiderButton,
        SpiderNest,
        Spider,
        GasCan,
        Rat1,
        Rat2,
        CrowCageDoor,
        CrowInCage,
        CrowAtFeeder,
        SteelDoorPlate,
    };
    static Target targetOf(std::string_view tag);

    void update() override;

    static void registerType(engine::World& world);

private:
    void fire();
    void hit(Target target, engine::GameObject& object);
    void crowShot(const Object& deadCrow);
};

// The shotgun's on-screen button, bound to `TaskOnClick` in the scene data.
class shootGunButton : public engine::Component {
public:
    engine::Handle<engine::GameObject> shootHolder; // carries shootGun

    void TaskOnClick();

    static void registerType(engine::World& world);
};

} // namespace game

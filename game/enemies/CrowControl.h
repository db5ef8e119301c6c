#pragma once
// The crow in the backyard cage: for now only the holder of its scene references and of the
// request flags that the birdseed bowl, the cage door, the reach into the cage and the shotgun set.
// Nothing reads the requests yet; its flights, its attack and its shot reaction come later.
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace engine {
class Animator;
class World;
} // namespace engine

namespace game {

class CrowControl : public engine::Component {
public:
    using Object = engine::Handle<engine::GameObject>;

    Object CrowBur;
    Object CrowFlyAnim;
    Object CrowFlyEat;
    Object CrowFlyBack;
    Object CrowEat;
    Object BurDoor;
    Object Seed;
    Object seedPlate;
    Object crowGone;
    bool burdoorIsOpen = false;
    engine::Handle<engine::Animator> CrowAnimHolder;
    bool CrowStartEat = false;
    bool isFlying = false;
    bool isAttacking = false;
    bool playerSteal = false;
    bool shootInBur = false;
    bool crowGetShoot = false;
    bool crowNotShotAgain = false;
    Object VexaHear; // the hearing volume left behind after an attack
    engine::Handle<engine::Transform> VexaHearSP;
    engine::AssetRef<engine::AudioClip> crowShootLjud;

    static void registerType(engine::World& world);
};

} // namespace game

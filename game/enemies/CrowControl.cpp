#include "game/enemies/CrowControl.h"

#include "engine/anim/Animator.h"
#include "engine/core/World.h"
#include "game/enemies/SenseZones.h"

namespace game {

void CrowControl::registerType(engine::World& world) {
    using C = CrowControl;
    world.types()
        .add<C>("CrowControl")
        .field("CrowBur", &C::CrowBur)
        .field("CrowFlyAnim", &C::CrowFlyAnim)
        .field("CrowFlyEat", &C::CrowFlyEat)
        .field("CrowFlyBack", &C::CrowFlyBack)
        .field("CrowEat", &C::CrowEat)
        .field("BurDoor", &C::BurDoor)
        .field("Seed", &C::Seed)
        .field("seedPlate", &C::seedPlate)
        .field("crowGone", &C::crowGone)
        .field("burdoorIsOpen", &C::burdoorIsOpen)
        .field("CrowAnimHolder", &C::CrowAnimHolder)
        .field("CrowStartEat", &C::CrowStartEat)
        .field("isFlying", &C::isFlying)
        .field("isAttacking", &C::isAttacking)
        .field("playerSteal", &C::playerSteal)
        .field("shootInBur", &C::shootInBur)
        .field("crowGetShoot", &C::crowGetShoot)
        .field("crowNotShotAgain", &C::crowNotShotAgain)
        .field("VexaHear", &C::VexaHear)
        .expects<game::VexaHear>()
        .field("VexaHearSP", &C::VexaHearSP)
        .field("crowShootLjud", &C::crowShootLjud);
}

} // namespace game

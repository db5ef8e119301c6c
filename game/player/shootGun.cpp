/*
 * Turns a request for a shot into its effects on the scene. The button component only sets a flag
 * on shootGun; update consumes that flag and runs fire, which plays the shot, spends the load,
 * leaves the noise and casts the ray. The tag of the object hit is turned into a Target by
 * targetOf, and hit carries out the effect for that value, with crowShot shared by the two crow
 * targets. Effects reach the other components through their public flags, timers and methods.
 */
#include "game/player/shootGun.h"

#include "engine/anim/Animation.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "game/common/Require.h"
#include "game/enemies/CrowControl.h"
#include "game/enemies/EnemyAIVexa.h"
#include "game/enemies/Rat.h"
#include "game/enemies/Spider.h"
#include "game/house/BearTrap.h"
#include "game/house/LockPuzzles.h"
#include "game/house/Traps.h"
#include "game/house/soundEffects.h"
#include "game/player/PickUp.h"
#include "game/player/shootSpiderButton.h"

namespace game {

// Compares the tag with the rows in turn, exactly and with regard to case: "Spider" gives
// Target::Spider, while "spider" or an empty tag matches no row and gives Target::None. A new kind
// of target needs an enumerator, a row here and a case in hit.
shootGun::Target shootGun::targetOf(std::string_view tag) {
    struct Row {
        std::string_view tag;
        Target target;
    };
    static constexpr Row kRows[] = {
        {"vexa", Target::Vexa},
        {"beartrap", Target::BearTrap},
        {"shootbutton", Target::SpiderButton},
        {"spidernest", Target::SpiderNest},
        {"Spider", Target::Spider},
        {"gascan", Target::GasCan},
        {"rat1", Target::Rat1},
        {"rat2", Target::Rat2},
        {"burdoor", Target::CrowCageDoor},
        {"crowbur", Target::CrowInCage},
        {"croweat", Target::CrowAtFeeder},
        {"skjutplatta", Target::SteelDoorPlate},
    };
    for (const Row& r : kRows) {
        if (r.tag == tag) {
            return r.target;
        }
    }
    return Target::None;
}

void shootGun::update() {
    if (!shooting) {
        return;
    }
    // Cleared before firing, so one request gives one shot and the next frame does not fire again.
    shooting = false;
    fire();
}

// Does not look at the load itself: whoever sets shooting decides that a shot is possible.
void shootGun::fire() {
    const engine::Transform& ray = SeeRay1->transform();
    const engine::Vec3 direction = ray.forward();
    require<engine::Animation>(*this, "shotgunAnim", shotgunAnim).play("Shoot");
    require<engine::Animation>(*this, "playerShootAnim", playerShootAnim).play("shootGun");
    // The button is hidden and the load spent before the ray is cast, so a miss costs as much as a
    // hit.
    shootButton->setActive(false);
    require<PickUp>(*this, "ammoCheckHolder", ammoCheckHolder).oldShotgunLoaded = false;
    require<soundEffects>(*this, "soundHolder", soundHolder).GunShoot();
    // The shot itself writes nothing into the enemy's hearing: the copy left here is the noise.
    const engine::Transform& noise = noiceDP->transform();
    world().instantiate(vexaHearSound->gameObject(), noise.position(), noise.rotation());

    const auto hitInfo =
        world().service<engine::PhysicsWorld>().raycast(ray.position(), direction, kRange);
    if (!hitInfo) {
        return;
    }
    // Only an object with a rigidbody is pushed, but the tag effect below applies either way. With
    // power 500 and a ray along (0, 0, 1) the force is (0, 0, 500); it acts at the hit point, so
    // an off-centre hit also turns the body.
    if (hitInfo->rigidbody) {
        // A force over one physics step, not an impulse.
        hitInfo->rigidbody->addForceAtPosition(direction * static_cast<float>(power),
                                               hitInfo->point);
    }
    hit(targetOf(hitInfo->tag), *hitInfo->object);
}

// The object the ray met is used only where the needed component sits on it: the trap, the hatch
// button and the gas can. The other effects go through handles held by the gun, whichever object
// carried the tag.
void shootGun::hit(Target target, engine::GameObject& object) {
    switch (target) {
    case Target::None:
        break;
    case Target::Vexa:
        require<EnemyAIVexa>(*this, "Vexa", Vexa).hitWithShot();
        break;
    case Target::BearTrap:
        require<BearTrap>(*this, "the trap shot", object.handle()).beartrapShot = true;
        break;
    case Target::SpiderButton:
        require<shootSpiderButton>(*this, "the button shot", object.handle()).closeSpiderlucka();
        break;
    case Target::SpiderNest: {
        spiderControll& spider = require<spiderControll>(*this, "Spider", Spider);
        // A shot at the nest sends the spider hunting, but a bite already under way is left to
        // run.
        if (!spider.SpiderBitePlayer) {
            spider.huntPlayer = true;
        }
        break;
    }
    case Target::Spider:
        require<spiderControll>(*this, "Spider", Spider).spiderIsDead();
        break;
    case Target::GasCan:
        // The flag belongs to the gun, not to the can, and is set before the explosion starts, so
        // later hits on a can skip this step.
        if (!shootingOnGascan) {
            shootingOnGascan = true;
            require<explode>(*this, "the gas can shot", object.handle()).explodeNow();
        }
        break;
    case Target::Rat1:
        // Overwrites whatever the timer held, so a second hit on the same rat starts again from
        // kRunOff.
        require<ratController>(*this, "rat1", rat1).Waittimer = ratController::kRunOff;
        break;
    case Target::Rat2:
        require<ratController>(*this, "rat2", rat2).Waittimer = ratController::kRunOff;
        break;
    case Target::CrowCageDoor:
        require<CrowControl>(*this, "crow", crow).shootInBur = true;
        break;
    case Target::CrowInCage:
        crowShot(crowBurDead);
        break;
    case Target::CrowAtFeeder:
        crowShot(crowEatDead);
        break;
    case Target::SteelDoorPlate:
        require<SkjutplattaDoor>(*this, "Skjutplatta", Skjutplatta).doorUnlocked = true;
        break;
    }
}

// Swaps the living crow for the dead one passed in; that body is the only difference between a hit
// in the cage and one at the feeder.
void shootGun::crowShot(const Object& deadCrow) {
    crow->setActive(false);
    deadCrow->setActive(true);
    // Killing the crow angers her, unless she is already down.
    EnemyAIVexa& enemy = require<EnemyAIVexa>(*this, "Vexa", Vexa);
    if (!enemy.ragdollSpawn) {
        enemy.playerHaveTeddy = true;
        enemy.spiderIsDead = true;
    }
}

void shootGun::registerType(engine::World& world) {
    using G = shootGun;
    // Each expects names the component that the code above requires from the handle registered
    // just before it, so the two must change together.
    world.types()
        .add<G>("shootGun")
        .field("SeeRay1", &G::SeeRay1)
        .field("Vexa", &G::Vexa)
        .expects<EnemyAIVexa>()
        .field("playerShootAnim", &G::playerShootAnim)
        .expects<engine::Animation>()
        .field("shooting", &G::shooting)
        .field("shootButton", &G::shootButton)
        .field("power", &G::power)
        .field("ammoCheckHolder", &G::ammoCheckHolder)
        .expects<PickUp>()
        .field("shotgunAnim", &G::shotgunAnim)
        .expects<engine::Animation>()
        .field("soundHolder", &G::soundHolder)
        .expects<soundEffects>()
        .field("vexaHearSound", &G::vexaHearSound)
        .field("noiceDP", &G::noiceDP)
        .field("velocity", &G::velocity)
        .field("Spider", &G::Spider)
        .field("shootingOnGascan", &G::shootingOnGascan)
        .field("rat1", &G::rat1)
        .expects<ratController>()
        .field("rat2", &G::rat2)
        .expects<ratController>()
        .field("crow", &G::crow)
        .expects<CrowControl>()
        .field("crowBurDead", &G::crowBurDead)
        .field("crowEatDead", &G::crowEatDead)
        .field("Skjutplatta", &G::Skjutplatta)
        .expects<SkjutplattaDoor>();
}

// Several clicks before the gun's next update still make one shot, since they set the same flag.
void shootGunButton::TaskOnClick() {
    require<shootGun>(*this, "shootHolder", shootHolder).shooting = true;
}

void shootGunButton::registerType(engine::World& world) {
    world.types()
        .add<shootGunButton>("shootGunButton")
        .field("shootHolder", &shootGunButton::shootHolder)
        .expects<shootGun>()
        .method("TaskOnClick", &shootGunButton::TaskOnClick);
}

} // namespace game

/*
 * Fills the fuel tank while the player aims at it and holds a button, and sheds loose parts of the
 * car. Each frame fillingFuel casts a ray from doorRay and decides which controls to show;
 * pressFueltankButton feeds it the held state, and a full bar sets fuelOK on checkTheCar. The hood
 * and the bumper are cut loose by a trigger, handed to physics and destroyed after a wait, while
 * destroyCarDoor counts down once its flag is set.
 */
#include "game/daycycle/CarBody.h"

#include <algorithm>

#include "engine/anim/Animation.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/common/FloorTags.h"
#include "game/common/ItemTags.h"
#include "game/common/Require.h"
#include "game/daycycle/checkTheCar.h"
#include "game/player/InventoryController.h"

namespace game {

// ---- the fuel filler

void fillingFuel::start() {
    // The field names the layers to ignore, and the inversion turns it into the layers to hit: 4
    // becomes every bit except that one. It must run once, as a second inversion would undo the
    // first.
    layerMask = ~layerMask;
}

// The hold is released along with the button, so that looking away in mid-press and back again
// does not resume the filling without a new press.
void fillingFuel::hideControls() {
    fillFuelButton->setActive(false);
    fillFuelMeter->setActive(false);
    playerHoldButton = false;
    fillingGasSoundHolder->setActive(false);
}

void fillingFuel::update() {
    // This leaves before the ray, so controls already on screen stay as they are.
    if (noMoreFill) {
        return;
    }
    const engine::Transform& eye = doorRay->transform();
    const auto hit =
        playerTaken ? std::nullopt
                    : world().service<engine::PhysicsWorld>().raycast(
                          eye.position(), eye.forward(), kReach, static_cast<uint32_t>(layerMask));
    if (!hit) {
        hideControls();
        return;
    }
    if (hit->tag == itemtags::fueltankPlace) {
        // Without the gas can only the pick-up button is offered, and the bar does not move.
        if (!require<InventoryController>(*this, "gameController", gameController).havegascan) {
            pickUpButton->setActive(true);
            return;
        }
        fillFuelMeter->setActive(true);
        fillFuelButton->setActive(true);
        // Letting go stops the sound but keeps the meter and its level, so the next press
        // continues from there.
        if (!playerHoldButton) {
            fillingGasSoundHolder->setActive(false);
            return;
        }
        fillingGasSoundHolder->setActive(true);
        auto& cap = require<engine::Animation>(*this, "tanklockAnim", tanklockAnim);
        // The cap opens on the first held frame only; the flag keeps later frames and presses from
        // restarting the clip.
        if (!tanklockAnimPlayed) {
            cap.play("tanklockOpen");
            tanklockAnimPlayed = true;
        }
        auto& bar = require<engine::Image>(*this, "fillFuealBar", fillFuealBar);
        // Scaled by the frame time, so the filling speed does not depend on the frame rate. A bar
        // at 0.99 with a step of 0.02 stops at 1.0, and the test below succeeds in the same frame.
        bar.fillAmount = std::min(1.0f, bar.fillAmount + kFillPerSecond * world().time().dt());
        if (bar.fillAmount >= 1) {
            require<checkTheCar>(*this, "gameController", gameController).fuelOK = true;
            fillFuelMeter->setActive(false);
            fillFuelButton->setActive(false);
            // The tank target goes, so the filling cannot start again.
            world().destroy(*hit->object);
            cap.play("tanklockClose");
            fillingGasSoundHolder->setActive(false);
        }
        return;
    }
    // A hit with any other tag leaves the controls and the hold as they were.
    if (hit->tag == floortags::kWood || hit->tag == engine::GameObject::kUntagged) {
        hideControls();
    }
}

void fillingFuel::registerType(engine::World& world) {
    using F = fillingFuel;
    // gameController carries two expects because both components are looked up on that one object.
    world.types()
        .add<F>("fillingFuel")
        .field("layerMask", &F::layerMask)
        .field("gameController", &F::gameController)
        .expects<InventoryController>()
        .expects<checkTheCar>()
        .field("playerHoldButton", &F::playerHoldButton)
        .field("fillFuelButton", &F::fillFuelButton)
        .field("fillFuelMeter", &F::fillFuelMeter)
        .field("fillFuealBar", &F::fillFuealBar)
        .field("doorRay", &F::doorRay)
        .field("playerTaken", &F::playerTaken)
        .field("noMoreFill", &F::noMoreFill)
        .field("pickUpButton", &F::pickUpButton)
        .field("tanklockAnim", &F::tanklockAnim)
        .expects<engine::Animation>()
        .field("fillingGasSoundHolder", &F::fillingGasSoundHolder)
        .field("tanklockAnimPlayed", &F::tanklockAnimPlayed);
}

void pressFueltankButton::start() {
    auto& button = requireBeside<engine::Button>(*this);
    // Filling needs a held button, so press and release are heard separately, and each only sets
    // the flag that update reads.
    button.onPointerDown.addListener([this] {
        require<fillingFuel>(*this, "brunnsVevScriptHolder", brunnsVevScriptHolder)
            .playerHoldButton = true;
    });
    button.onPointerUp.addListener([this] {
        require<fillingFuel>(*this, "brunnsVevScriptHolder", brunnsVevScriptHolder)
            .playerHoldButton = false;
    });
}

void pressFueltankButton::registerType(engine::World& world) {
    world.types()
        .add<pressFueltankButton>("pressFueltankButton")
        .field("brunnsVevScriptHolder", &pressFueltankButton::brunnsVevScriptHolder)
        .expects<fillingFuel>();
}

// ---- the hood, the bumper and the broken door

void motorhuvLoss::onTriggerEnter(engine::Collider& other) {
    // The flag is raised in the routine's first step, before its wait, so the car coming back
    // meanwhile does not start a second removal.
    if (other.gameObject().tag() == "car" && !MotorhuvLoss) {
        startSequence(HoodLossRoutine());
    }
}

engine::Sequence motorhuvLoss::HoodLossRoutine() {
    MotorhuvLoss = true;
    motorhuv->transform().setParent(nullptr, true);
    require<engine::Rigidbody>(*this, "motorhuv", motorhuv).setKinematic(false);
    motorhuv->setTag(std::string(engine::GameObject::kUntagged));
    co_await engine::waitSeconds(kGone);
    world().destroy(motorhuv);
}

void motorhuvLoss::registerType(engine::World& world) {
    world.types()
        .add<motorhuvLoss>("motorhuvLoss")
        .field("MotorhuvLoss", &motorhuvLoss::MotorhuvLoss)
        .field("motorhuv", &motorhuvLoss::motorhuv)
        .expects<engine::Rigidbody>()
        .method("HoodLossRoutine", &motorhuvLoss::HoodLossRoutine);
}

void carbumberTrigger::onTriggerEnter(engine::Collider& other) {
    if (other.gameObject().tag() != "Player") {
        return;
    }
    // The bumper is this component's own object, and it is the player's touch, not the car's, that
    // knocks it off.
    requireBeside<engine::Rigidbody>(*this).setKinematic(false);
    gameObject().transform().setParent(nullptr, true);
    startSequence(BumperDestroyRoutine());
}

engine::Sequence carbumberTrigger::BumperDestroyRoutine() {
    co_await engine::waitSeconds(kGone);
    world().destroy(gameObject());
}

void carbumberTrigger::registerType(engine::World& world) {
    world.types()
        .add<carbumberTrigger>("carbumberTrigger")
        .method("BumperDestroyRoutine", &carbumberTrigger::BumperDestroyRoutine);
}

void destroyCarDoor::update() {
    if (!destroyBrokenCardorr) {
        return;
    }
    // Runs only once the flag is set. With 1 second left and frames of 0.4 it goes 0.6, 0.2, -0.2,
    // so the test has to accept values below zero.
    brokenCardoorTimer -= world().time().dt();
    if (brokenCardoorTimer <= 0) {
        world().destroy(gameObject());
    }
}

void destroyCarDoor::registerType(engine::World& world) {
    world.types()
        .add<destroyCarDoor>("destroyCarDoor")
        .field("brokenCardoorTimer", &destroyCarDoor::brokenCardoorTimer)
        .field("destroyBrokenCardorr", &destroyCarDoor::destroyBrokenCardorr);
}

} // namespace game

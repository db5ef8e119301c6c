/*
 * Drives the car through button presses that play clips and trigger volumes that end each drive.
 * reverseCar and forwardCar set carMoving on the shared checkTheCar, start a clip and hide
 * buttons; the sensor the car then reaches clears carMoving, sets which direction may follow and
 * brings the buttons back. The drives therefore alternate, and the wall hits counted by
 * carFrontSensor tell forwardCar when to play the escape clip. insideCarButton brackets all this:
 * it swaps the player for the view in the car and, on leaving, clears the drive buttons and the
 * engine state.
 */
#include "game/daycycle/Car.h"

#include "engine/anim/Animation.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/settings/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/common/HintTimer.h"
#include "game/common/Require.h"
#include "game/common/SettingsKeys.h"
#include "game/daycycle/checkTheCar.h"
#include "game/enemies/EnemyAIVexa.h"
#include "game/house/soundEffects.h"
#include "game/player/sprayPepper.h"

namespace game {

namespace {

constexpr std::string_view kCarTag = "car";
constexpr std::string_view kPlayerTag = "Player";

// The field name in the error text is fixed, so a caller must keep its checkTheCar holder in a
// field called gameController.
checkTheCar& carOf(const engine::Component& c, const engine::Handle<engine::GameObject>& holder) {
    return require<checkTheCar>(c, "gameController", holder);
}

void playOn(const engine::Component& c, std::string_view field,
            const engine::Handle<engine::GameObject>& holder, std::string_view clip) {
    require<engine::Animation>(c, field, holder).play(clip);
}

} // namespace

// ---- getting in and out

void insideCarButton::start() {
    // PlayerHiding is a registered field and may arrive as true; it is cleared here so that it
    // agrees with the hide picture and the first press gets the player in.
    require<engine::Image>(*this, "button", button).sprite = hideTexture;
    PlayerHiding = false;
    require<engine::Button>(*this, "btn1", btn1).addListener([this] { toggle(); });
}

void insideCarButton::toggle() {
    // getIn and getOut change PlayerHiding themselves, so the picture has to be chosen after them:
    // from false, getIn sets true and the button then shows UnhideTexture.
    if (PlayerHiding) {
        getOut();
    } else {
        getIn();
    }
    button->sprite = PlayerHiding ? UnhideTexture : hideTexture;
}

void insideCarButton::getIn() {
    // The player is switched off, not moved into the car, which is why getOut has to place it
    // before switching it on again.
    player->setActive(false);
    PlayerHiding = true;
    inCoffin->setActive(true);
    // Clears any turn left on this camera from earlier use, so that the view starts straight along
    // its parent.
    underBedCam->transform().setLocalRotation(engine::eulerToQuat({0, 0, 0}));
    auto& enemy = require<EnemyAIVexa>(*this, "vexa", vexa);
    // Both hiding flags are raised together and getOut lowers both. playerNearVexa is dropped so
    // that a nearness noted before hiding does not linger.
    enemy.playerHidingInCar = true;
    enemy.hidingInCar = true;
    enemy.playerNearVexa = false;
    // The list holds pointers to the handles, so the loop works on the fields themselves. getOut
    // shows the first six again but leaves pickupButton, openDoorButton and mittenRing as they
    // are.
    for (Object* o :
         {&joystick, &crouchButton, &dropButtonHolder, &shootButtonHolder, &shootGunButtonHolder,
          &sprayButtonHolder, &pickupButton, &openDoorButton, &mittenRing}) {
        (*o)->setActive(false);
    }
    startButton->setActive(true);
    require<soundEffects>(*this, "soundHolder", soundHolder).CarIn();
    // getOut turns this sound back on only if the engine was running when the player left.
    engineOffSound->setActive(false);
    objectsHolder->setActive(false);
}

void insideCarButton::getOut() {
    inCoffin->setActive(false);
    // Moved while still inactive, so that the player does not become active for a moment at the
    // place where it got in.
    player->transform().setPosition(playerPosition->transform().position());
    player->setActive(true);
    player->transform().setLocalRotation(engine::eulerToQuat({0, 0, 0}));
    PlayerHiding = false;
    auto& enemy = require<EnemyAIVexa>(*this, "vexa", vexa);
    enemy.playerHidingInCar = false;
    enemy.hidingInCar = false;
    // getIn does not raise playerStartCar, yet it is lowered here so that it cannot outlast the
    // stay in the car.
    enemy.playerStartCar = false;
    for (Object* o : {&joystick, &crouchButton, &dropButtonHolder, &shootButtonHolder,
                      &shootGunButtonHolder, &sprayButtonHolder}) {
        (*o)->setActive(true);
    }
    // The spray button has just returned, so the spray is put fully at rest: sound, particles and
    // the sprayTime flag go together, or one could run on without the others.
    spraySoundholder->setActive(false);
    sprayParticle->setActive(false);
    require<sprayPepper>(*this, "sprayButton", sprayButton).sprayTime = false;
    // Which of the three is showing depends on how far the player got, so all are hidden. getIn
    // later shows the start button alone.
    startButton->setActive(false);
    reverseButton->setActive(false);
    forwardButton->setActive(false);
    objectsHolder->setActive(true);
    require<soundEffects>(*this, "soundHolder", soundHolder).CarOut();
    // The engine stops with the driver gone; the next start needs the start button again.
    checkTheCar& car = carOf(*this, gameController);
    // With the engine off there is nothing to swap, and engineOffSound stays off from getIn.
    // reverseOK and forwardOK are left alone either way, so they keep the direction that the last
    // sensor set.
    if (car.engineOn) {
        engineOffSound->setActive(true);
        engineOnSound->setActive(false);
        engineStartSound->setActive(false);
        car.engineOn = false;
    }
}

void insideCarButton::registerType(engine::World& world) {
    using B = insideCarButton;
    // Each expects follows the field whose object a require call above searches for that type.
    // When the type in such a call changes, the entry here has to change with it.
    world.types()
        .add<B>("insideCarButton")
        .field("player", &B::player)
        .field("vexa", &B::vexa)
        .expects<EnemyAIVexa>()
        .field("inCoffin", &B::inCoffin)
        .field("underBedCam", &B::underBedCam)
        .field("playerPosition", &B::playerPosition)
        .field("PlayerHiding", &B::PlayerHiding)
        .field("joystick", &B::joystick)
        .field("crouchButton", &B::crouchButton)
        .field("soundHolder", &B::soundHolder)
        .expects<soundEffects>()
        .field("dropButtonHolder", &B::dropButtonHolder)
        .field("shootButtonHolder", &B::shootButtonHolder)
        .field("shootGunButtonHolder", &B::shootGunButtonHolder)
        .field("sprayButtonHolder", &B::sprayButtonHolder)
        .field("spraySoundholder", &B::spraySoundholder)
        .field("sprayParticle", &B::sprayParticle)
        .field("sprayButton", &B::sprayButton)
        .expects<sprayPepper>()
        .field("pickupButton", &B::pickupButton)
        .field("openDoorButton", &B::openDoorButton)
        .field("mittenRing", &B::mittenRing)
        .field("hideTexture", &B::hideTexture)
        .field("UnhideTexture", &B::UnhideTexture)
        .field("button", &B::button)
        .field("btn1", &B::btn1)
        .field("startButton", &B::startButton)
        .field("reverseButton", &B::reverseButton)
        .field("forwardButton", &B::forwardButton)
        .field("gameController", &B::gameController)
        .expects<checkTheCar>()
        .field("engineOffSound", &B::engineOffSound)
        .field("engineOnSound", &B::engineOnSound)
        .field("engineStartSound", &B::engineStartSound)
        .field("objectsHolder", &B::objectsHolder)
        .method("toggle", &B::toggle);
}

// ---- the start button

void startTheCar::start() {
    // checkTheCar is looked up at each press and not here, so a missing one is reported on the
    // press and does not keep the listener from being added.
    require<engine::Button>(*this, "btn1", btn1).addListener([this] {
        carOf(*this, gameController).startCar();
    });
}

void startTheCar::registerType(engine::World& world) {
    world.types()
        .add<startTheCar>("startTheCar")
        .field("gameController", &startTheCar::gameController)
        .expects<checkTheCar>()
        .field("btn1", &startTheCar::btn1);
}

// ---- reverse and forward

void reverseCar::start() {
    require<engine::Button>(*this, "btn1", btn1).addListener([this] { reverse(); });
}

void reverseCar::reverse() {
    // Stays true until a sensor's hit routine clears it, so the clip has to carry the car as far
    // as the back sensor.
    carOf(*this, gameController).carMoving = true;
    // The clip is chosen before the flag is set: the first press finds false and plays CarReverse,
    // later ones find true and play CarReverse2. Setting the flag first would skip CarReverse.
    playOn(*this, "carAnimation", carAnimation, reverse1Played ? "CarReverse2" : "CarReverse");
    reverse1Played = true;
    // With this button and the way out both hidden, the drive can be neither repeated nor left
    // midway; BackHitRoutine shows outOffCarButton again on arrival.
    reverseButton->setActive(false);
    outOffCarButton->setActive(false);
    carReverseSound1->setActive(true);
    engineOnSound->setActive(false);
    // carFrontSensor switches its crash sounds on but not off, so the front ones are silenced here
    // as the car pulls away.
    frontCrashSound->setActive(false);
    frontCrashSound2->setActive(false);
    // Live for the length of the drive: the sensor at its end switches them off.
    CarHitTriggers->setActive(true);
    optionButton->setActive(false);
}

void reverseCar::registerType(engine::World& world) {
    using R = reverseCar;
    world.types()
        .add<R>("reverseCar")
        .field("carAnimation", &R::carAnimation)
        .expects<engine::Animation>()
        .field("reverseButton", &R::reverseButton)
        .field("outOffCarButton", &R::outOffCarButton)
        .field("reverse1Played", &R::reverse1Played)
        .field("carReverseSound1", &R::carReverseSound1)
        .field("engineOnSound", &R::engineOnSound)
        .field("frontCrashSound", &R::frontCrashSound)
        .field("frontCrashSound2", &R::frontCrashSound2)
        .field("CarHitTriggers", &R::CarHitTriggers)
        .field("optionButton", &R::optionButton)
        .field("gameController", &R::gameController)
        .expects<checkTheCar>()
        .field("btn1", &R::btn1)
        .method("reverse", &R::reverse);
}

void forwardCar::start() {
    require<engine::Button>(*this, "btn1", btn1).addListener([this] { forward(); });
}

void forwardCar::forward() {
    carOf(*this, gameController).carMoving = true;
    // The counter is read before this drive's own hit. It is a float but grows in whole steps, so
    // the exact comparison holds: starting from 0, two hits with the garage door open make it 2,
    // and this press becomes the escape.
    if (require<carFrontSensor>(*this, "carSensorFront", carSensorFront).hitGaragedoorCounter ==
        carFrontSensor::kEscapeHits) {
        // The way out: the hit triggers stay off, the enemy is left behind.
        playOn(*this, "carAnimation", carAnimation, "CarEscape");
        forwardButton->setActive(false);
        outOffCarButton->setActive(false);
        carForwardSound->setActive(true);
        optionButton->setActive(false);
        // The music changes over only on this branch. engineOnSound is left as it is here, while
        // the ordinary drive below switches it off.
        escapeMusic->setActive(true);
        mainMusic->setActive(false);
        return;
    }
    playOn(*this, "carAnimation", carAnimation, "CarForward");
    forwardButton->setActive(false);
    outOffCarButton->setActive(false);
    carForwardSound->setActive(true);
    engineOnSound->setActive(false);
    // The counterpart of the front crash sounds in reverse: carBackSensor turns its crash sound on
    // and leaves it on.
    backCrashSound->setActive(false);
    CarHitTriggers->setActive(true);
    optionButton->setActive(false);
}

void forwardCar::registerType(engine::World& world) {
    using F = forwardCar;
    world.types()
        .add<F>("forwardCar")
        .field("carAnimation", &F::carAnimation)
        .expects<engine::Animation>()
        .field("forwardButton", &F::forwardButton)
        .field("outOffCarButton", &F::outOffCarButton)
        .field("carSensorFront", &F::carSensorFront)
        .field("carForwardSound", &F::carForwardSound)
        .field("engineOnSound", &F::engineOnSound)
        .field("backCrashSound", &F::backCrashSound)
        .field("CarHitTriggers", &F::CarHitTriggers)
        .field("optionButton", &F::optionButton)
        .field("escapeMusic", &F::escapeMusic)
        .field("mainMusic", &F::mainMusic)
        .field("gameController", &F::gameController)
        .expects<checkTheCar>()
        .field("btn1", &F::btn1)
        .method("forward", &F::forward);
}

// ---- the front sensor

void carFrontSensor::onTriggerEnter(engine::Collider& other) {
    // Anything else that enters the volume is ignored, so only the car can end a drive.
    if (other.gameObject().tag() == kCarTag) {
        startSequence(FrontHitRoutine());
    }
}

void carFrontSensor::escape() {
    // The whole wall and the broken one are separate objects, so the break is a swap; the two
    // damage textures of the earlier hits go on the whole wall.
    brickWallStart->setActive(false);
    brickWallBroken->setActive(true);
    camInCar->setActive(false);
    vexa->setActive(false);
    // A DiffData of 4 picks escapeCamNoVexa; 0 to 3, and a missing key, which reads 0, pick
    // escapeCam.
    const bool practice = world().service<engine::Settings>().getInt(keys::DiffData) == kPractice;
    (practice ? escapeCamNoVexa : escapeCam)->setActive(true);
    engine::RenderSettings::current(world()).fog = false;
    optionButton->setActive(false);
    // The ragdoll is looked up by name as an object of its own, so it is removed separately from
    // vexa. When none exists the step is skipped.
    if (engine::GameObject* ragdoll = world().find("VexaRagdoll(Clone)")) {
        world().destroy(*ragdoll);
    }
    crashSound->setActive(true);
    CarHitTriggers->setActive(false);
}

// Handles one arrival at the front. With the garage door closed the counter does not move. With it
// open, the counter goes from 0 to 1 with brokenTextureMin and dust1, then from 1 to 2 with
// brokenTextureMax and dust2; found at 2, it leads to escape and the routine ends.
engine::Sequence carFrontSensor::FrontHitRoutine() {
    checkTheCar& car = carOf(*this, gameController);
    // Set before the wait below, so that checkTheCar already holds reverse as the next direction
    // while the buttons are still hidden.
    car.reverseOK = true;
    car.forwardOK = false;
    car.carMoving = false;
    enum class Next { DoorClosed, FirstHit, SecondHit };
    Next next = Next::DoorClosed;
    Object crash = crashSoundPort;
    if (garagedoorOpen) {
        crash = crashSound;
        // Fetched before the counter is touched, so a wall without a renderer raises the error
        // with no hit counted.
        auto& wall = require<engine::MeshRenderer>(*this, "brickWallStart", brickWallStart);
        // Tested before the counter is raised: the hit that takes it from 1 to 2 only damages the
        // wall further, and the escape waits for the next drive. Returning here also skips the
        // lines that bring the buttons back, so they stay hidden after the escape.
        if (hitGaragedoorCounter == kEscapeHits) {
            escape();
            co_return;
        }
        if (hitGaragedoorCounter == 1) {
            wall.texture = brokenTextureMax;
            hitGaragedoorCounter = 2;
            dust2->setActive(true);
            next = Next::SecondHit;
        } else {
            hitGaragedoorCounter += 1;
            wall.texture = brokenTextureMin;
            dust1->setActive(true);
            next = Next::FirstHit;
        }
    }
    playOn(*this, "headAnim", headAnim, "HeadForward");
    carForwardSound->setActive(false);
    engineOnSound->setActive(true);
    crash->setActive(true);
    CarHitTriggers->setActive(false);
    // The knock is seen and heard at once, but the buttons come back a second later, which leaves
    // the head clip time before the player can drive on or get out.
    co_await engine::waitSeconds(1);
    forwardButton->setActive(false);
    ReverseButton->setActive(true);
    optionButton->setActive(true);
    outOffCarButton->setActive(true);
    if (next == Next::SecondHit) {
        carForwardSound->setActive(false);
        engineOnSound->setActive(true);
        crashSound->setActive(true);
    }
    // The hint belongs to a knock against the closed door and is given once, as textShown is not
    // cleared again here. The timer is zeroed before textTimerOnOff hands it to update, so it
    // counts from the moment the text appears.
    if (next == Next::DoorClosed && !textShown) {
        textTimer = 0;
        textShown = true;
        shouldOpenDoorFirstText->setActive(true);
        textTimerOnOff = true;
    }
}

void carFrontSensor::update() {
    // FrontHitRoutine arms this by raising textTimerOnOff; the text goes when tickHintTimer
    // reports true, with 3 seconds passed as the limit.
    if (tickHintTimer(textTimerOnOff, textTimer, world().time().dt(), kHintSeconds)) {
        shouldOpenDoorFirstText->setActive(false);
    }
}

void carFrontSensor::registerType(engine::World& world) {
    using S = carFrontSensor;
    // hitGaragedoorCounter can be given a starting value through its field: at 1 the first stage
    // of damage is skipped, and the escape comes on the second forward drive with the door open.
    world.types()
        .add<S>("carFrontSensor")
        .field("gameController", &S::gameController)
        .expects<checkTheCar>()
        .field("forwardButton", &S::forwardButton)
        .field("ReverseButton", &S::ReverseButton)
        .field("outOffCarButton", &S::outOffCarButton)
        .field("garagedoorOpen", &S::garagedoorOpen)
        .field("hitGaragedoorCounter", &S::hitGaragedoorCounter)
        .field("brickWallStart", &S::brickWallStart)
        .expects<engine::MeshRenderer>()
        .field("brickWallBroken", &S::brickWallBroken)
        .field("brokenTextureMin", &S::brokenTextureMin)
        .field("brokenTextureMax", &S::brokenTextureMax)
        .field("camInCar", &S::camInCar)
        .field("escapeCam", &S::escapeCam)
        .field("escapeCamNoVexa", &S::escapeCamNoVexa)
        .field("vexa", &S::vexa)
        .field("dust1", &S::dust1)
        .field("dust2", &S::dust2)
        .field("headAnim", &S::headAnim)
        .expects<engine::Animation>()
        .field("carForwardSound", &S::carForwardSound)
        .field("engineOnSound", &S::engineOnSound)
        .field("crashSound", &S::crashSound)
        .field("crashSoundPort", &S::crashSoundPort)
        .field("CarHitTriggers", &S::CarHitTriggers)
        .field("shouldOpenDoorFirstText", &S::shouldOpenDoorFirstText)
        .field("optionButton", &S::optionButton)
        .field("textTimerOnOff", &S::textTimerOnOff)
        .field("textTimer", &S::textTimer)
        .field("textShown", &S::textShown)
        .method("FrontHitRoutine", &S::FrontHitRoutine);
}

// ---- the back sensor

void carBackSensor::onTriggerEnter(engine::Collider& other) {
    if (other.gameObject().tag() == kCarTag) {
        startSequence(BackHitRoutine());
    }
}

// The mirror of the front routine: it allows forward and forbids reverse. The buttons change at
// once here, without the one-second wait used at the front.
engine::Sequence carBackSensor::BackHitRoutine() {
    checkTheCar& car = carOf(*this, gameController);
    car.reverseOK = false;
    car.forwardOK = true;
    car.carMoving = false;
    playOn(*this, "headAnim", headAnim, "HeadBackward");
    forwardButton->setActive(true);
    ReverseButton->setActive(false);
    outOffCarButton->setActive(true);
    optionButton->setActive(true);
    carReverseSound1->setActive(false);
    engineOnSound->setActive(true);
    crashSound->setActive(true);
    CarHitTriggers->setActive(false);
    // Everything above runs at each knock, what follows only once. The flag is set before the
    // wait, so a later knock returns here and does not touch the lid again, even after it has been
    // destroyed.
    if (bakluckaLoss) {
        co_return;
    }
    bakluckaLoss = true;
    // The boot lid comes off at the first knock and falls; nothing can use it any more.
    engine::GameObject& lid = *baklucka;
    // Taken off its parent so that the car's clips no longer carry it; with kinematic off, physics
    // then moves it.
    lid.transform().setParent(nullptr, true);
    require<engine::Rigidbody>(*this, "baklucka", baklucka).setKinematic(false);
    lid.setTag("Untagged");
    co_await engine::waitSeconds(kLidGone);
    world().destroy(baklucka);
}

void carBackSensor::registerType(engine::World& world) {
    using S = carBackSensor;
    world.types()
        .add<S>("carBackSensor")
        .field("gameController", &S::gameController)
        .expects<checkTheCar>()
        .field("forwardButton", &S::forwardButton)
        .field("ReverseButton", &S::ReverseButton)
        .field("baklucka", &S::baklucka)
        .expects<engine::Rigidbody>()
        .field("bakluckaLoss", &S::bakluckaLoss)
        .field("outOffCarButton", &S::outOffCarButton)
        .field("headAnim", &S::headAnim)
        .expects<engine::Animation>()
        .field("carReverseSound1", &S::carReverseSound1)
        .field("engineOnSound", &S::engineOnSound)
        .field("crashSound", &S::crashSound)
        .field("CarHitTriggers", &S::CarHitTriggers)
        .field("optionButton", &S::optionButton)
        .method("BackHitRoutine", &S::BackHitRoutine);
}

// ---- the button guard

void inactivateButtons::onTriggerStay(engine::Collider& other) {
    // Runs for as long as the player stays, so a button that other code shows meanwhile is hidden
    // again. getIn switches the player object off, which ends this and lets the start button stay
    // on screen.
    if (other.gameObject().tag() != kPlayerTag) {
        return;
    }
    forwardButton->setActive(false);
    backButton->setActive(false);
    startButton->setActive(false);
}

void inactivateButtons::registerType(engine::World& world) {
    world.types()
        .add<inactivateButtons>("inactivateButtons")
        .field("forwardButton", &inactivateButtons::forwardButton)
        .field("backButton", &inactivateButtons::backButton)
        .field("startButton", &inactivateButtons::startButton);
}

} // namespace game

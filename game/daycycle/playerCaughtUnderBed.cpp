/*
 * Ends the day when the player is found under a bed: one timed sequence fades to black, may show
 * an interstitial and sets up the next morning behind the black screen. EndDayUnderBed drives it
 * all, calling bedReset twice and beartrapDestroy last. Across its waits it keeps a handle to this
 * component and takes a fresh reference after each one. The components on daysCountHolder bring
 * the new day itself, once the enemy is back at its start point and disabled.
 */
#include "game/daycycle/playerCaughtUnderBed.h"

#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "game/common/Require.h"
#include "game/common/SceneRefs.h"
#include "game/daycycle/resetDay.h"
#include "game/daycycle/startNewDay.h"
#include "game/enemies/BedEyes.h"
#include "game/enemies/EnemyAIVexa.h"
#include "game/enemies/EnemySounds.h"
#include "game/enemies/TeddyMusic.h"
#include "game/house/backgroundSound.h"
#include "game/house/furnitureControlls.h"
#include "game/house/openDoors.h"
#include "game/player/CameraFollowExample.h"
#include "game/player/HidingSpots.h"
#include "game/player/PickUp.h"
#include "game/shell/AdsManager.h"

namespace game {

namespace {

// Seconds. Counted from the start of the sequence, black begins at about 1.7, the interstitial
// comes at 3.7, the beds are reset at 6.7 and the wake-up step runs at 6.8.
constexpr double kBeforeFade = 1.7;
constexpr double kBlackScreenFade = 0.2;
constexpr double kBeforeAd = 2.0;
constexpr double kAfterAd = 3.0;
constexpr double kBeforeWakeUp = 0.1;
constexpr float kPlayerInBedSpeed = -50; // the wake-up clip runs backwards, fast

void halfTransparent(const playerCaughtUnderBed::ImageRef& image) {
    if (engine::Image* i = image.get()) {
        i->color.a = 0.5f;
    }
}

// Keeps the flag equal on the doors and on the pick-up look. EndDayUnderBed raises it just before
// the 0.1 s wait in which the player object is active, and clears it right after.
void setPlayerTaken(const playerCaughtUnderBed& me, bool taken) {
    if (auto* doors = requireIfSet<openDoors>(me, "DoorHolder", me.DoorHolder)) {
        doors->playerTaken = taken;
    }
    if (auto* look = requireIfSet<PickUp>(me, "PickUpHolder", me.PickUpHolder)) {
        look->playerTaken = taken;
    }
}

} // namespace

// Without such an object ads_ stays empty, and the sequence keeps the same waits but shows no
// interstitial.
void playerCaughtUnderBed::start() {
    engine::GameObject* ads = world().find("AdsManager");
    ads_ = ads ? ads->handle() : Object();
}

// Player, playerCam, PlayerStartPos, Vexa, VexaStartPos and furnitureHolder must be set, as they
// are used without a check. Objects that go through setActiveIfAny may be left empty.
engine::Sequence playerCaughtUnderBed::EndDayUnderBed() {
    // Hosted by the enemy: this component is reached through a handle at every step.
    const engine::Handle<playerCaughtUnderBed> self = handleAs<playerCaughtUnderBed>();
    engine::World& w = world();

    setActiveIfAny(self->mittPrick, false);
    co_await engine::waitSeconds(kBeforeFade);

    {
        playerCaughtUnderBed& me = *self;
        if (auto* teddy =
                requireIfSet<fadeUpDownTeddyMusic>(me, "teddyMusicHolder", me.teddyMusicHolder)) {
            teddy->playerCaught = true;
        }
        if (auto* hunt = requireIfSet<fadeUpDownVexaHunt>(me, "vexaHuntMusicHolder",
                                                          me.vexaHuntMusicHolder)) {
            hunt->playerCaught = true;
        }
        // The fade takes 0.2 s of the 2 s wait that follows, so the screen is black well before
        // the scene is rearranged. This sequence does not fade it back.
        if (engine::Image* black = me.blackScreenTexture.get()) {
            black->crossFadeAlpha(1.0f, kBlackScreenFade);
        }
        halfTransparent(me.joystickTexture);
        halfTransparent(me.joystickRingTexture);
        setActiveIfAny(me.joystick, false);
    }
    co_await engine::waitSeconds(kBeforeAd);

    {
        playerCaughtUnderBed& me = *self;
        if (engine::GameObject* ads = me.ads_.get()) {
            require<AdsManager>(me, "ads_", ads).ShowInterstitial();
            w.log().info("Under Bed");
        }
        if (auto* ambience = requireIfSet<backgroundSound>(me, "soundHolder2", me.soundHolder2)) {
            ambience->fadeDown = true;
        }
    }
    co_await engine::waitSeconds(kAfterAd);

    {
        playerCaughtUnderBed& me = *self;
        setActiveIfAny(me.allBedButtons, true);
        // The second call, in the last step, finds work only where a holder or button was switched
        // on again in between.
        me.bedReset();
        me.Player->setActive(true);
        setPlayerTaken(me, true);
        // Emptied first, so that without a Main Camera, or without the look on it, the handles end
        // up empty instead of keeping an earlier day's objects.
        me.playerStop = {};
        me.playerStopscript = {};
        if (engine::GameObject* cam = w.find("Main Camera")) {
            me.playerStop = cam->handle();
            if (auto* look = cam->getComponent<CameraFollowExample>()) {
                me.playerStopscript = look->handleAs<CameraFollowExample>();
            }
        }
        me.playerCam->setLocalRotation(engine::Quat(1, 0, 0, 0));
    }
    co_await engine::waitSeconds(kBeforeWakeUp);

    // The rest runs in one step: hiding the enemy ends this sequence, but only after the step.
    playerCaughtUnderBed& me = *self;
    setPlayerTaken(me, false);
    // The player object is off before it is moved and stays off when this sequence ends; the bed
    // camera is switched on in its place.
    me.Player->setActive(false);
    setActiveIfAny(me.dropButtonHolder, true);
    setActiveIfAny(me.shootButtonHolder, true);
    setActiveIfAny(me.dropButton, false);
    setActiveIfAny(me.playerInBedCam, true);
    me.Player->transform().setPositionAndRotation(me.PlayerStartPos->position(),
                                                  me.PlayerStartPos->rotation());
    engine::GameObject& vexa = *me.Vexa;
    // The enemy is moved while inactive and keeps its rotation, unlike the player, who gets both.
    // The object is then active again, but its EnemyAIVexa is disabled below.
    vexa.setActive(false);
    vexa.transform().setPosition(me.VexaStartPos->position());
    vexa.setActive(true);
    setActiveIfAny(me.crouchButton, false);
    setActiveIfAny(me.optionButton, false);
    setActiveIfAny(me.spraySoundholder, false);
    setActiveIfAny(me.remoteAndSprayButtonParent, true);
    setActiveIfAny(me.allBedButtons, true);
    setActiveIfAny(me.bastuSteamHolder, false);
    me.bedReset();

    EnemyAIVexa* enemy = &require<EnemyAIVexa>(me, "Vexa", me.Vexa);
    // These flags describe the capture and the hiding place of the day that ends; one left set
    // would carry over into the next day.
    enemy->playerGetCaught = false;
    enemy->attackingPlayer = false;
    enemy->huntPlayer = false;
    enemy->setEnabled(false);
    enemy->vexaLookUnderBed = false;
    enemy->hidingUnderBed1 = false;
    enemy->hidingUnderBed2 = false;
    enemy->hidingUnderBed3 = false;
    enemy->playerHidingUnderBed = false;
    enemy->playerInHole = false;
    enemy->spiderIsDead = false;

    setActiveIfAny(me.mittPrick, false);
    if (auto* bedAnim = requireIfSet<engine::Animation>(me, "playerBedAnim", me.playerBedAnim)) {
        bedAnim->play("PlayerInBed");
        // At -50 a second of the clip passes in 0.02 s. If the state is missing, the speed is left
        // alone.
        if (engine::AnimationState* s = bedAnim->findState("PlayerInBed")) {
            s->setSpeed(kPlayerInBedSpeed);
        }
    }

    // Started on this component and not on the enemy, so that cleanUp and newDay carry on when the
    // enemy's switching off ends the present sequence.
    me.startSequence(
        require<furnitureControlls>(me, "furnitureHolder", me.furnitureHolder).cleanUp());
    if (me.daysCountHolder.get()) {
        // The first step of newDay runs inside the start call and so before resetDays; its later
        // steps come after. With daysCountHolder unset neither runs.
        me.startSequence(require<startNewDay>(me, "daysCountHolder", me.daysCountHolder).newDay());
        require<resetDay>(me, "daysCountHolder", me.daysCountHolder).resetDays();
    }
    me.beartrapDestroy();
}

// Holders and buttons that are already off are passed over, so a second call right after the first
// changes nothing. An active holder needs its camera handle set.
void playerCaughtUnderBed::bedReset() {
    struct View {
        const Object& holder;
        const Object& camera;
        engine::Vec3 euler;
    };
    // Local yaw in degrees for each bed. -90 and 270 are the same angle, so the first and third
    // cameras get the same local rotation and the second the opposite one.
    const View views[] = {{bedCam1Holder, bedCam1, {0, -90, 0}},
                          {bedCam2Holder, bedCam2, {0, 90, 0}},
                          {bedCam3Holder, bedCam3, {0, 270, 0}}};
    for (const View& v : views) {
        engine::GameObject* holder = v.holder.get();
        if (!holder || !holder->activeSelf()) {
            continue;
        }
        engine::GameObject& camera = *v.camera;
        if (auto* eyes = camera.getComponent<bedEyesBase>()) {
            eyes->lookAtVexa = false;
            if (engine::Component* look = eyes->playerStopscript.get()) {
                look->setEnabled(true);
            }
        }
        camera.transform().setLocalEulerAngles(v.euler);
        holder->setActive(false);
    }
    for (const Object* b : {&bedButton1, &bedButton2, &bedButton3}) {
        engine::GameObject* button = b->get();
        if (!button || !button->activeSelf()) {
            continue;
        }
        if (auto* hide = button->getComponent<hideButtonBase>()) {
            hide->PlayerHiding = false;
        }
        button->setActive(false);
    }
}

// The old list is dropped first, so it names just the traps found by this call. With none found it
// ends empty.
void playerCaughtUnderBed::beartrapDestroy() {
    beartraps.clear();
    for (engine::GameObject* trap : world().findAllWithTag("BearTrapActivated")) {
        beartraps.push_back(trap->handle());
        world().destroy(*trap);
    }
}

// ads_ is not listed, because start finds it by name.
void playerCaughtUnderBed::registerType(engine::World& world) {
    using P = playerCaughtUnderBed;
    world.types()
        .add<P>("playerCaughtUnderBed")
        .field("blackScreenTexture", &P::blackScreenTexture)
        .field("daysCountHolder", &P::daysCountHolder)
        .field("playerBedAnim", &P::playerBedAnim)
        .expects<engine::Animation>()
        .field("playerInBedCam", &P::playerInBedCam)
        .field("Vexa", &P::Vexa)
        .expects<EnemyAIVexa>()
        .field("Player", &P::Player)
        .field("PlayerStartPos", &P::PlayerStartPos)
        .field("VexaStartPos", &P::VexaStartPos)
        .field("playerCam", &P::playerCam)
        .field("joystick", &P::joystick)
        .field("joystickTexture", &P::joystickTexture)
        .field("joystickRingTexture", &P::joystickRingTexture)
        .field("crouchButton", &P::crouchButton)
        .field("optionButton", &P::optionButton)
        .field("mittPrick", &P::mittPrick)
        .field("furnitureHolder", &P::furnitureHolder)
        .expects<furnitureControlls>()
        .field("beartraps", &P::beartraps)
        .field("allBedButtons", &P::allBedButtons)
        .field("bedCam1Holder", &P::bedCam1Holder)
        .field("bedCam2Holder", &P::bedCam2Holder)
        .field("bedCam3Holder", &P::bedCam3Holder)
        .field("bedCam1", &P::bedCam1)
        .field("bedCam2", &P::bedCam2)
        .field("bedCam3", &P::bedCam3)
        .field("bedButton1", &P::bedButton1)
        .field("bedButton2", &P::bedButton2)
        .field("bedButton3", &P::bedButton3)
        .field("playerStopscript", &P::playerStopscript)
        .field("playerStop", &P::playerStop)
        .field("DoorHolder", &P::DoorHolder)
        .expects<openDoors>()
        .field("PickUpHolder", &P::PickUpHolder)
        .expects<PickUp>()
        .field("dropButtonHolder", &P::dropButtonHolder)
        .field("shootButtonHolder", &P::shootButtonHolder)
        .field("dropButton", &P::dropButton)
        .field("soundHolder2", &P::soundHolder2)
        .field("teddyMusicHolder", &P::teddyMusicHolder)
        .expects<fadeUpDownTeddyMusic>()
        .field("vexaHuntMusicHolder", &P::vexaHuntMusicHolder)
        .expects<fadeUpDownVexaHunt>()
        .field("bastuSteamHolder", &P::bastuSteamHolder)
        .field("spraySoundholder", &P::spraySoundholder)
        .field("remoteAndSprayButtonParent", &P::remoteAndSprayButtonParent)
        .method("EndDayUnderBed", &P::EndDayUnderBed)
        .method("beartrapDestroy", &P::beartrapDestroy);
}

void soundEffectsBeds::playerCaught() {
    // Plays at the holder's own position, so the sound comes from where that holder stands.
    engine::playClipAtPoint(world(), PCaught, transform().position());
}

void soundEffectsBeds::registerType(engine::World& world) {
    world.types()
        .add<soundEffectsBeds>("soundEffectsBeds")
        .field("PCaught", &soundEffectsBeds::PCaught)
        .method("playerCaught", &soundEffectsBeds::playerCaught);
}

} // namespace game

/*
 * Ends a day after a death and makes the scene ready for the next one. `playerCaught::endTheDay`
 * starts `EndDay` on this component, and its three waits separate the fading ambience, the black
 * screen and the rewind of the death clip from the reset. `resetForNewDay` then undoes what the
 * death steps switched off or flagged, and starts the furniture and new-day sequences.
 * `enDayStart` covers the run from before the first wait to the last line of the reset. Many
 * handles may be unset and are tested, but `Player`, `Vexa` and both start points are used
 * directly and must be set.
 */
#include "game/daycycle/endDay.h"

#include "engine/anim/Animation.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "game/common/Require.h"
#include "game/common/SceneRefs.h"
#include "game/daycycle/Car.h"
#include "game/daycycle/playerCaught.h"
#include "game/daycycle/resetDay.h"
#include "game/daycycle/startNewDay.h"
#include "game/daycycle/triggerCloseGarderobdoor.h"
#include "game/enemies/EnemyAIVexa.h"
#include "game/enemies/EnemySounds.h"
#include "game/enemies/Spider.h"
#include "game/enemies/TeddyMusic.h"
#include "game/house/backgroundSound.h"
#include "game/house/furnitureControlls.h"
#include "game/house/openDoors.h"
#include "game/player/CameraFollowExample.h"
#include "game/player/FPSControllerNEW.h"
#include "game/player/HidingSpots.h"
#include "game/player/PickUp.h"
#include "game/player/PlayerFreeze.h"
#include "game/shell/AdsManager.h"

namespace game {

namespace {

// The waits add up to the full length: the ad and the fade come at 2 s, the rewind at 4 s, the
// reset at 7 s.
constexpr double kBeforeAd = 2;
constexpr double kBlackIn = 2;
constexpr double kRewind = 3;
// Shorter than `kBlackIn`, so the screen has been fully black for 1.2 s when the rewind starts and
// the camera's backward run is not seen.
constexpr float kBlackScreenFade = 0.8f;
// At 50 times normal speed, the 3 s of `kRewind` are enough for 150 s of clip.
constexpr float kRewindSpeed = -50; // the death clip runs back to its first frame

// Changes the alpha alone, so the image keeps its colour, and accepts an unset handle.
void transparent(const endDay::ImageRef& image) {
    if (engine::Image* i = image.get()) {
        i->color.a = 0;
    }
}

// The result may be null, so callers test it before they set a fade flag. `field` names the handle
// the request is about.
backgroundSound* ambience(const endDay& me, std::string_view field, const endDay::Object& holder) {
    return requireIfSet<backgroundSound>(me, field, holder);
}

} // namespace

// Both look-ups may come up empty. Without an "AdsManager" object no ad is shown; without a day
// counter `EndDay` treats the day as unknown.
void endDay::start() {
    engine::GameObject* adsObject = world().find("AdsManager");
    ads_ = adsObject ? adsObject->handle() : Object();
    DayCounterFetcher = {};
    if (engine::GameObject* controller = world().find("GameController")) {
        if (auto* days = controller->getComponent<startNewDay>()) {
            DayCounterFetcher = days->handleAs<startNewDay>();
        }
    }
}

engine::Sequence endDay::EndDay() {
    if (enDayStart) {
        co_return;
    }
    // Taken before the first wait and dereferenced anew after each one. The blocks below keep raw
    // pointers such as `days` and `cam` from living across a `co_await`, during which their
    // objects may go away.
    const engine::Handle<endDay> self = handleAs<endDay>();
    if (auto* a = ambience(*this, "soundHolder2", soundHolder2)) {
        a->fadeDown = true;
    }
    // Must be set before the first wait. Set after it, two starts within the same two seconds
    // would both pass the test above and reset the day twice.
    enDayStart = true;
    co_await engine::waitSeconds(kBeforeAd);

    {
        endDay& me = *self;
        const startNewDay* days = me.DayCounterFetcher.get();
        // The ad needs the manager's object and any day other than 6: a counter of 5 shows it, 6
        // does not. When no counter was found, `days` is null and the ad shows as well.
        if (engine::GameObject* a = me.ads_.get();
            a && (!days || days->daysCounter != kDayWithoutAd)) {
            require<AdsManager>(me, "ads", a).ShowInterstitial();
            me.world().log().info("EndDay gameOver show");
        }
        // Emptied first, so that no handle from an earlier day survives when the camera or its
        // look script is not found this time. `resetForNewDay` uses the script's handle to switch
        // looking on again.
        me.playerStop = {};
        me.playerStopscript = {};
        if (engine::GameObject* cam = me.world().find("Main Camera")) {
            me.playerStop = cam->handle();
            if (auto* look = cam->getComponent<CameraFollowExample>()) {
                me.playerStopscript = look->handleAs<CameraFollowExample>();
            }
        }
        if (auto* teddy =
                requireIfSet<fadeUpDownTeddyMusic>(me, "teddyMusicHolder", me.teddyMusicHolder)) {
            teddy->playerCaught = true;
        }
        if (auto* hunt = requireIfSet<fadeUpDownVexaHunt>(me, "vexaHuntMusicHolder",
                                                          me.vexaHuntMusicHolder)) {
            hunt->playerCaught = true;
        }
        if (auto* freeze = requireIfSet<PlayerFreeze>(me, "gameController", me.gameController)) {
            freeze->freezeON = false;
            freeze->freezeOFF = true;
        }
        // No line of `resetForNewDay` itself brings back the joystick, its two images or the clear
        // screen; they are as this block leaves them when the new-day sequence is started.
        transparent(me.joystickTexture);
        transparent(me.joystickRingTexture);
        setActiveIfAny(me.joystick, false);
        if (engine::Image* black = me.blackScreenTexture.get()) {
            black->crossFadeAlpha(1, kBlackScreenFade);
        }
    }
    co_await engine::waitSeconds(kBlackIn);

    {
        endDay& me = *self;
        if (engine::Transform* cam = me.playerCam.get()) {
            if (auto* anim = cam->gameObject().getComponent<engine::Animation>()) {
                anim->play(playerCaught::kDeathClip);
                // The negative speed stays on the clip's state after this routine.
                // `playerCaught::playDeath` therefore sets it to 1 before it plays the clip again.
                anim->state(playerCaught::kDeathClip).setSpeed(kRewindSpeed);
            }
        }
    }
    co_await engine::waitSeconds(kRewind);

    self->resetForNewDay();
}

// Has no waits, so no frame shows a half-reset scene. The order of the steps matters in places:
// the cage step reads an enemy flag that the enemy step must leave alone, and `enDayStart` is
// cleared last.
void endDay::resetForNewDay() {
    engine::World& w = world();
    // 1. The view.
    setActiveIfAny(playerInBedCam, true);
    // Undoes `playerCaught::hideControls`, which disabled this script. The handle was looked up by
    // `EndDay` and is empty when there was no camera to find.
    if (CameraFollowExample* look = playerStopscript.get()) {
        look->setEnabled(true);
    }
    if (engine::Transform* cam = playerCam.get()) {
        if (auto* camera = cam->gameObject().getComponent<engine::Camera>()) {
            camera->fieldOfView = kNormalView;
        }
        cam->setLocalRotation(engine::Quat(1, 0, 0, 0));
    }
    setActiveIfAny(swipe, true);

    // 2. The body.
    auto& controller = require<FPSControllerNEW>(*this, "Player", Player);
    // `playerCaught::stopPlayer` set all three speeds to 0. Without this line the player would
    // wake up unable to walk.
    controller.setSpeeds(kStandingForward, kStandingBackward, kStandingSidestep);
    if (engine::Transform* head = playerHead.get()) {
        head->setLocalRotation(engine::Quat(1, 0, 0, 0));
    }

    // 3. The look rays and the caught sound.
    if (auto* doors = requireIfSet<openDoors>(*this, "DoorHolder", DoorHolder)) {
        // This flag and the one on `PickUp` below are set together by `playerCaught::takePlayer`,
        // and both have to be cleared.
        doors->playerTaken = false;
    }
    if (auto* look = requireIfSet<PickUp>(*this, "PickUpHolder", PickUpHolder)) {
        look->playerTaken = false;
    }
    if (auto* caught = Player->getComponent<playerCaught>()) {
        // While this is set, `playCaughtSoundOnce` returns at once, so a flag left on would make
        // the next capture silent.
        caught->soundPlaying = false;
    }

    // 4. The player to bed, the enemy to its start (keeping its rotation).
    engine::GameObject& player = *Player;
    // The player stays switched off when this function returns; no later step here switches it on.
    // The bed camera from step 1 is on in the meantime.
    player.setActive(false);
    player.transform().setPositionAndRotation(PlayerStartPos->position(),
                                              PlayerStartPos->rotation());
    engine::GameObject& vexa = *Vexa;
    vexa.setActive(false);
    vexa.transform().setPosition(VexaStartPos->position());
    vexa.setActive(true);

    // 5. The buttons.
    setActiveIfAny(crouchButton, false);
    setActiveIfAny(optionButton, false);
    setActiveIfAny(brunnsvevButton, false);
    setActiveIfAny(bedButton1, false);
    setActiveIfAny(bedButton2, false);
    setActiveIfAny(bedButton3, false);
    setActiveIfAny(dropButtonHolder, true);
    setActiveIfAny(shootButtonHolder, true);
    setActiveIfAny(bastuSteamHolder, false);
    setActiveIfAny(spraySoundHolder, false);
    setActiveIfAny(sprayButton, false);
    setActiveIfAny(remoteAndSprayButtonParent, true);
    setActiveIfAny(remoteButton, false);

    // 6. The coffins and the car.
    for (const Object* coffin : {&coffinButton1, &coffinButton2}) {
        if (engine::GameObject* b = coffin->get()) {
            if (auto* hide = b->getComponent<hideButtonBase>()) {
                // Cleared even if the button is already hidden, since a player who died in a
                // coffin would otherwise still count as hiding on the next day.
                hide->PlayerHiding = false;
            }
            b->setActive(false);
        }
    }
    if (engine::GameObject* b = carButton.get()) {
        // Unlike the coffin buttons, whose component is optional, a car button that is set has to
        // carry `insideCarButton`.
        require<insideCarButton>(*this, "carButton", b).PlayerHiding = false;
        b->setActive(false);
    }
    // The two-door wardrobe shut behind a player caught in it.
    if (auto* wardrobe =
            requireIfSet<triggerCloseGarderobdoor>(*this, "twoDoorWardrobe", twoDoorWardrobe)) {
        wardrobe->openForNewDay();
    }

    // 7. The trap button.
    setActiveIfAny(trapButton, true);
    setActiveIfAny(trapBar, true);
    if (engine::Image* ui = trapButtonUI.get()) {
        ui->setEnabled(false);
    }

    // 8. The enemy, off until the wake-up switches it on.
    EnemyAIVexa& enemy = require<EnemyAIVexa>(*this, "Vexa", Vexa);
    enemy.playerGetCaught = false;
    enemy.attackingPlayer = false;
    enemy.huntPlayer = false;
    // Only the component is disabled. The enemy's object was switched on again in step 4, and the
    // flags around this line can be written while the component is off.
    enemy.setEnabled(false);
    enemy.playerFallDeath = false;
    // `playerCaught::update` sets this for a bite or an explosion, and it would otherwise last
    // into the next day.
    enemy.dontHitPlayer = false;
    enemy.playerInHole = false;
    enemy.spiderIsDead = false;
    enemy.hitByPepper = false;
    enemy.hitByPepperStart = false;
    enemy.vexaPepperReact = false;
    enemy.VexaGonnaSmack = false;
    enemy.vexaStandBesideCar = false;

    // 9, 10. The enemy's eyes; the spider home.
    setActiveIfAny(VexaEyeLock, false);
    setActiveIfAny(VexaBlindSensor, false);
    // `activeSelf` looks at the spider's own switch and ignores its parents. The call is made
    // after every kind of death that reaches this reset, not just a capture by the enemy.
    if (engine::GameObject* spider = Spider.get(); spider && spider->activeSelf()) {
        require<spiderControll>(*this, "Spider", spider).vexaCaughtPlayerReset();
    }

    // 11. The cage opens.
    if (enemy.playerInPrison) {
        enemy.playerInPrison = false;
        enemy.prisondoorClosed = false;
        setActiveIfAny(cameraSee, false);
        setActiveIfAny(prisonDoorTrigger, false);
        if (engine::GameObject* bars = prisonGaller.get()) {
            if (auto* collider = bars->getComponent<engine::Collider>()) {
                // The bars' own collider goes on as the separate `prisonGallerColliders` object
                // goes off, so the two are exchanged rather than both removed.
                collider->setEnabled(true);
            }
        }
        setActiveIfAny(prisonGallerColliders, false);
        // The search by name is just a condition. The object that loses its tag is the one in the
        // `prisonDoor` field.
        if (w.find("prisonDoor")) {
            if (engine::GameObject* door = prisonDoor.get()) {
                door->setTag("Untagged");
            }
        }
    }

    // 12. The bed view back to its first frame.
    setActiveIfAny(mittPrick, false);
    if (auto* bed = requireIfSet<engine::Animation>(*this, "playerBedAnim", playerBedAnim)) {
        bed->play("PlayerInBed");
        // This speed is not put back here, so a later forward play of the clip has to set it
        // first.
        bed->state("PlayerInBed").setSpeed(kRewindSpeed);
    }

    // 13. The house, the next day, the doors; all hosted here.
    if (auto* furniture =
            requireIfSet<furnitureControlls>(*this, "furnitureHolder", furnitureHolder)) {
        // The sequence is started, not awaited: `resetForNewDay` goes on at once and may return
        // while the furniture is still being put back. The same holds for `newDay` below.
        startSequence(furniture->cleanUp());
    }
    if (engine::GameObject* days = daysCountHolder.get()) {
        startSequence(require<startNewDay>(*this, "daysCountHolder", daysCountHolder).newDay());
        // Optional, unlike `startNewDay` on the same object: a holder without `resetDay` still
        // gets its new day, and the doors are left alone.
        if (auto* doors = days->getComponent<resetDay>()) {
            doors->resetDays();
        }
    }

    // 14. The ambience of the new day.
    if (auto* a = ambience(*this, "Sound1", Sound1)) {
        // `EndDay` faded `soundHolder2` down at its start. Here the two other old sounds follow,
        // and `Sound2` rises in their place.
        a->fadeDown = true;
    }
    if (auto* a = ambience(*this, "Sound3", Sound3)) {
        a->fadeDown = true;
    }
    if (auto* a = ambience(*this, "Sound2", Sound2)) {
        a->fadeUp = true;
    }

    // 15.
    beartrapDestroy();
    // From here on another death can end the day. The furniture and new-day sequences started
    // above may still be running at this point.
    enDayStart = false;
}

// Can also be called by name, apart from the reset. The list is emptied first, so afterwards it
// holds the traps of this call alone; they have already been passed to `destroy`, so the handles
// must not be used to reach them.
void endDay::beartrapDestroy() {
    beartraps.clear();
    for (engine::GameObject* trap : world().findAllWithTag("BearTrapActivated")) {
        beartraps.push_back(trap->handle());
        world().destroy(*trap);
    }
}

void endDay::registerType(engine::World& world) {
    using E = endDay;
    // Each `expects` belongs to the field above it and names a component that the code takes from
    // that object, as `PlayerFreeze` from `gameController`. A step that starts to use another
    // component needs its entry here. `ads_` and `resetForNewDay` are not registered, so neither
    // can be reached by name.
    world.types()
        .add<E>("endDay")
        .field("gameController", &E::gameController)
        .expects<PlayerFreeze>()
        .field("blackScreenTexture", &E::blackScreenTexture)
        .field("daysCountHolder", &E::daysCountHolder)
        .expects<startNewDay>()
        .expects<resetDay>()
        .field("playerBedAnim", &E::playerBedAnim)
        .expects<engine::Animation>()
        .field("playerInBedCam", &E::playerInBedCam)
        .field("Vexa", &E::Vexa)
        .expects<EnemyAIVexa>()
        .field("Player", &E::Player)
        .expects<FPSControllerNEW>()
        .expects<playerCaught>()
        .field("PlayerStartPos", &E::PlayerStartPos)
        .field("VexaStartPos", &E::VexaStartPos)
        .field("playerCam", &E::playerCam)
        .expects<engine::Animation>()
        .expects<engine::Camera>()
        .field("playerHead", &E::playerHead)
        .field("joystick", &E::joystick)
        .field("joystickTexture", &E::joystickTexture)
        .field("joystickRingTexture", &E::joystickRingTexture)
        .field("crouchButton", &E::crouchButton)
        .field("optionButton", &E::optionButton)
        .field("mittPrick", &E::mittPrick)
        .field("playerStopscript", &E::playerStopscript)
        .field("playerStop", &E::playerStop)
        .field("swipe", &E::swipe)
        .field("furnitureHolder", &E::furnitureHolder)
        .expects<furnitureControlls>()
        .field("DoorHolder", &E::DoorHolder)
        .expects<openDoors>()
        .field("PickUpHolder", &E::PickUpHolder)
        .expects<PickUp>()
        .field("beartraps", &E::beartraps)
        .field("bedButton1", &E::bedButton1)
        .field("bedButton2", &E::bedButton2)
        .field("bedButton3", &E::bedButton3)
        .field("dropButtonHolder", &E::dropButtonHolder)
        .field("shootButtonHolder", &E::shootButtonHolder)
        .field("coffinButton1", &E::coffinButton1)
        .field("coffinButton2", &E::coffinButton2)
        .field("carButton", &E::carButton)
        .expects<insideCarButton>()
        .field("twoDoorWardrobe", &E::twoDoorWardrobe)
        .expects<triggerCloseGarderobdoor>()
        .field("trapButtonUI", &E::trapButtonUI)
        .field("trapButton", &E::trapButton)
        .field("trapBar", &E::trapBar)
        .field("enDayStart", &E::enDayStart)
        .field("soundHolder2", &E::soundHolder2)
        .expects<backgroundSound>()
        .field("Sound1", &E::Sound1)
        .expects<backgroundSound>()
        .field("Sound2", &E::Sound2)
        .expects<backgroundSound>()
        .field("Sound3", &E::Sound3)
        .expects<backgroundSound>()
        .field("cameraSee", &E::cameraSee)
        .field("prisonDoorTrigger", &E::prisonDoorTrigger)
        .field("prisonDoor", &E::prisonDoor)
        .field("prisonGaller", &E::prisonGaller)
        .field("prisonGallerColliders", &E::prisonGallerColliders)
        .field("teddyMusicHolder", &E::teddyMusicHolder)
        .expects<fadeUpDownTeddyMusic>()
        .field("vexaHuntMusicHolder", &E::vexaHuntMusicHolder)
        .expects<fadeUpDownVexaHunt>()
        .field("brunnsvevButton", &E::brunnsvevButton)
        .field("bastuSteamHolder", &E::bastuSteamHolder)
        .field("Spider", &E::Spider)
        .field("VexaEyeLock", &E::VexaEyeLock)
        .field("VexaBlindSensor", &E::VexaBlindSensor)
        .field("spraySoundHolder", &E::spraySoundHolder)
        .field("sprayButton", &E::sprayButton)
        .field("remoteButton", &E::remoteButton)
        .field("remoteAndSprayButtonParent", &E::remoteAndSprayButtonParent)
        .field("DayCounterFetcher", &E::DayCounterFetcher)
        .method("EndDay", &E::EndDay)
        .method("beartrapDestroy", &E::beartrapDestroy);
}

} // namespace game

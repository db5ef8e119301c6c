/*
 * Plays the game-over endings and returns to the main menu. Scenes 1 to 3 are sequences of
 * playerDead that swap objects and cameras between fades and then await the shared ending. Scene 4
 * only switches on an object whose GameOverScene4 runs a sequence of its own, and the practice
 * ending is a short one without a cut scene. In each of them an interstitial is requested first
 * and shown later, when the title has been up for four seconds. The sequences go through a handle
 * to their component after a wait, since it may be gone by then.
 */
#include "game/daycycle/playerDead.h"

#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/render/RenderSettings.h"
#include "engine/settings/Settings.h"
#include "engine/ui/Image.h"
#include "game/common/Require.h"
#include "game/common/SceneRefs.h"
#include "game/common/SettingsKeys.h"
#include "game/player/playerInBeartrap.h"
#include "game/shell/AdsManager.h"
#include "game/shell/InGameMenu.h"

namespace game {

namespace {

// Seconds. The title's fade of 2.2 fits into the 3 s before the menu, so the title has been gone
// for about 0.8 s when the menu is called.
constexpr float kTitleFade = 2.2f;
constexpr double kBeforeTitle = 3, kTitleShown = 4, kBeforeMenu = 3;

engine::GameObject* findAds(engine::World& w) {
    return w.find("AdsManager");
}

// Calls one AdsManager method through a member pointer. An empty handle makes it do nothing, so
// callers need no check of their own and the endings run the same without advertising.
void ask(const engine::Component& c, const engine::Handle<engine::GameObject>& ads,
         void (AdsManager::*method)()) {
    if (engine::GameObject* a = ads.get()) {
        (require<AdsManager>(c, "ads", a).*method)();
    }
}

// A missing object or one without an Animation is passed over, so a prop that is not set up does
// not stop the scene.
void playOn(const engine::Handle<engine::GameObject>& holder, std::string_view clip) {
    if (engine::GameObject* o = holder.get()) {
        if (auto* anim = o->getComponent<engine::Animation>()) {
            anim->play(clip);
        }
    }
}

// As tolerant as playOn, but blends into the clip instead of cutting to it.
void crossFadeOn(const engine::Handle<engine::GameObject>& holder, std::string_view clip) {
    if (engine::GameObject* o = holder.get()) {
        if (auto* anim = o->getComponent<engine::Animation>()) {
            anim->crossFade(clip);
        }
    }
}

} // namespace

void playerDead::start() {
    engine::GameObject* a = findAds(world());
    ads_ = a ? a->handle() : Object();
}

// Scenes 1 to 4 call this before they show their own figures, so that a ragdoll left from play
// does not lie in the picture. One call destroys at most one object of that name.
void playerDead::destroyRagdoll() {
    if (engine::GameObject* ragdoll = world().find("VexaRagdoll(Clone)")) {
        world().destroy(*ragdoll);
    }
}

void playerDead::musicOff() {
    setActiveIfAny(musicHolder, false);
    setActiveIfAny(musicHolderNM, false);
}

// Alpha 1 is black and 0 is clear. The call only starts the fade and returns, so a caller that
// needs the screen black must wait at least `seconds` itself.
void playerDead::blackTo(float alpha, float seconds) {
    if (engine::Image* black = blackScreenTexture.get()) {
        black->crossFadeAlpha(alpha, seconds);
    }
}

void playerDead::requestInterstitial() {
    ask(*this, ads_, &AdsManager::RequestInterstitial);
}

void playerDead::showInterstitial() {
    // The test is for the log line alone; ask checks the handle again.
    if (ads_.get()) {
        world().log().info("playerDead: game over show");
    }
    ask(*this, ads_, &AdsManager::ShowInterstitial);
}

void playerDead::toMainMenu() {
    // The last step of an ending, so gameController has to be set and carry FetchAds.
    require<FetchAds>(*this, "gameController", gameController).toMainMenu();
}

// Black in over `blackIn`, the title, the interstitial, the title fades, back to the menu.
engine::Sequence playerDead::ending(float blackIn, Object withBlackIn, Object withTitle) {
    // Counted from its start, the title comes at 3 s, the interstitial at 7 and the menu at 10.
    // The two objects are parameters by value, so they stay valid across the waits; an empty one
    // means that this scene has nothing extra to switch on.
    const engine::Handle<playerDead> self = handleAs<playerDead>();
    blackTo(1, blackIn);
    setActiveIfAny(withBlackIn, true);
    // Asked for here so that the advertisement has 7 s to load before it is shown.
    requestInterstitial();
    co_await engine::waitSeconds(kBeforeTitle);
    setActiveIfAny(self->gameOverText, true);
    setActiveIfAny(withTitle, true);
    co_await engine::waitSeconds(kTitleShown);
    // This reference is good only up to the next wait, after which the handle is used again.
    playerDead& me = *self;
    me.showInterstitial();
    if (engine::Image* title = me.gameOverTexture.get()) {
        title->crossFadeAlpha(0, kTitleFade);
    }
    co_await engine::waitSeconds(kBeforeMenu);
    self->toMainMenu();
}

// From the start: the hit at 0.9 s, black from 4.9, the change of camera at 6.9, clear again from
// 7.9, the enemy over the player at 15.2 and the shared ending at 15.9, which reaches the menu at
// about 25.9.
engine::Sequence playerDead::startEndScene() {
    const engine::Handle<playerDead> self = handleAs<playerDead>();
    world().log().info("playerDead: game over, scene 1");
    destroyRagdoll();
    // Of the scenes here only this one raises the flag.
    endSceneRunning = true;
    setActiveIfAny(playerInBed, false);
    setActiveIfAny(bloodscreenEnd, true);
    setActiveIfAny(endscene1, true);
    setActiveIfAny(cam1, true);
    setActiveIfAny(cellarDoor, false);
    // Needs both the enemy and its end point; if either is unset the enemy is neither moved nor
    // switched. The move is made while it is inactive.
    if (engine::GameObject* v = vexa.get(); v && VexaEndPos.get()) {
        v->setActive(false);
        v->transform().setPositionAndRotation(VexaEndPos->position(), VexaEndPos->rotation());
        v->setActive(true);
    }
    musicOff();
    blackTo(0, 2);
    co_await engine::waitSeconds(0.9);
    if (auto* hit = requireIfSet<playerInBeartrap>(*self, "gameController", self->gameController)) {
        hit->playerHit();
    }
    co_await engine::waitSeconds(4);
    // Black is complete after 0.5 s of the 2 s wait, so the cameras change about 1.5 s later,
    // unseen.
    self->blackTo(1, 0.5f);
    co_await engine::waitSeconds(2);
    {
        playerDead& me = *self;
        setActiveIfAny(me.player, false);
        setActiveIfAny(me.cam1, false);
        setActiveIfAny(me.cam2, true);
    }
    co_await engine::waitSeconds(1);
    self->blackTo(0, 3.5f);
    co_await engine::waitSeconds(3.2);
    co_await engine::waitSeconds(4.1);
    {
        playerDead& me = *self;
        // The object is switched on before its clip is started. At speed 3 the 0.7 s wait that
        // follows covers 2.1 s of the clip, and then the ending cuts in with a 0.2 s fade.
        setActiveIfAny(me.vexaOverPlayer, true);
        if (engine::GameObject* o = me.vexaOverPlayerAnim.get()) {
            if (auto* anim = o->getComponent<engine::Animation>()) {
                anim->play("VexaEnd");
                anim->state("VexaEnd").setSpeed(3);
            }
        }
    }
    co_await engine::waitSeconds(0.7);
    co_await self->ending(0.2f, {}, {});
}

// From the start: the enemy looks up its clip at 9.5 s, the pull and its sound come at 11.6, and
// the ending begins at 12.5 and reaches the menu at about 22.5.
engine::Sequence playerDead::startEndScene2() {
    const engine::Handle<playerDead> self = handleAs<playerDead>();
    world().log().info("playerDead: game over, scene 2");
    destroyRagdoll();
    setActiveIfAny(playerInBed, false);
    setActiveIfAny(bloodscreenEnd, true);
    setActiveIfAny(BGnoiceHolder, false);
    setActiveIfAny(endScene2, true);
    setActiveIfAny(cellarDoor, false);
    // The enemy of the game is hidden; the figure animated in this scene is the separate
    // vexaAnimHolder.
    setActiveIfAny(vexa, false);
    musicOff();
    blackTo(0, 6);
    co_await engine::waitSeconds(9.5);
    crossFadeOn(self->vexaAnimHolder, "VexaLooking");
    co_await engine::waitSeconds(2.1);
    {
        playerDead& me = *self;
        setActiveIfAny(me.giljoSoundHolder, true);
        playOn(me.giljoAnimHolder, "giljotinOn");
        crossFadeOn(me.vexaAnimHolder, "VexaPullGiljotin");
    }
    co_await engine::waitSeconds(0.9);
    co_await self->ending(0.1f, {}, {});
}

engine::Sequence playerDead::startEndScene3() {
    const engine::Handle<playerDead> self = handleAs<playerDead>();
    engine::World& w = world();
    w.log().info("playerDead: game over, scene 3");
    // The car is put back before it is shown, because both driving clips are played on it later.
    // Only its position is set; the rotation stays as it was.
    if (engine::GameObject* car = Car.get(); car && CarStartPos.get()) {
        car->setActive(false);
        car->transform().setPosition(CarStartPos->position());
        car->setActive(true);
    }
    destroyRagdoll();
    setActiveIfAny(playerInBed, false);
    setActiveIfAny(bloodscreenEnd, true);
    setActiveIfAny(PlayerendScene3, true);
    setActiveIfAny(cellarDoor, false);
    setActiveIfAny(vexa, false);
    musicOff();
    setActiveIfAny(carSensors, false);
    // The lookup by name only decides whether the step is taken; what is switched off is the
    // carBumper handle. The Motorhuv step below works the same way.
    if (w.find("CarBumper")) {
        setActiveIfAny(carBumper, false);
    }
    if (w.find("MotorhuvCar")) {
        playOn(Motorhuv, "motorhuvClose");
    }
    setActiveIfAny(carEngineStart, true);
    setActiveIfAny(carEngineSound, true);
    blackTo(0, 6);
    co_await engine::waitSeconds(7.5);
    setActiveIfAny(self->vexaInCar, true);
    co_await engine::waitSeconds(7);
    playOn(self->Car, "CarReverse");
    setActiveIfAny(self->carReverseSound, true);
    co_await engine::waitSeconds(5);
    setActiveIfAny(self->carForwardSound, true);
    co_await engine::waitSeconds(0.3);
    playOn(self->Car, "CarForward");
    co_await engine::waitSeconds(0.7);
    // The crash sound goes on with the 0.1 s cut to black, the laugh 3 s later with the title.
    co_await self->ending(0.1f, self->carCrashSound, self->vexaLaughSound);
}

// Not a sequence: switching the object on lets GameOverScene4::start run the scene, which also
// handles the title, the interstitial and the menu. The shared ending is not used.
void playerDead::startEndScene4() {
    world().log().info("playerDead: game over, scene 4");
    destroyRagdoll();
    musicOff();
    setActiveIfAny(GameOverScene4, true);
    blackTo(0, 6);
}

// Nothing is faded to black or rearranged here. The title shows at once, the interstitial comes at
// 4 s and the menu at 7.
engine::Sequence playerDead::gameOverNoVexa() {
    const engine::Handle<playerDead> self = handleAs<playerDead>();
    world().log().info("playerDead: game over, practice");
    requestInterstitial();
    setActiveIfAny(gameOverText, true);
    co_await engine::waitSeconds(kTitleShown);
    {
        playerDead& me = *self;
        me.showInterstitial();
        if (engine::Image* title = me.gameOverTexture.get()) {
            title->crossFadeAlpha(0, kTitleFade);
        }
    }
    co_await engine::waitSeconds(kBeforeMenu);
    self->toMainMenu();
}

// Inside this class the bare name GameOverScene4 means the field, so the component type is written
// with its namespace. gameController is expected to carry two components, one for the menu and one
// for the hit in scene 1.
void playerDead::registerType(engine::World& world) {
    using P = playerDead;
    world.types()
        .add<P>("playerDead")
        .field("blackScreenTexture", &P::blackScreenTexture)
        .field("cam1", &P::cam1)
        .field("cam2", &P::cam2)
        .field("endScene2", &P::endScene2)
        .field("PlayerendScene3", &P::PlayerendScene3)
        .field("GameOverScene4", &P::GameOverScene4)
        .expects<game::GameOverScene4>()
        .field("player", &P::player)
        .field("vexa", &P::vexa)
        .field("vexaOverPlayer", &P::vexaOverPlayer)
        .field("vexaOverPlayerAnim", &P::vexaOverPlayerAnim)
        .expects<engine::Animation>()
        .field("VexaEndPos", &P::VexaEndPos)
        .field("cellarDoor", &P::cellarDoor)
        .field("gameController", &P::gameController)
        .expects<FetchAds>()
        .expects<playerInBeartrap>()
        .field("bloodscreenEnd", &P::bloodscreenEnd)
        .field("gameOverText", &P::gameOverText)
        .field("gameOverTexture", &P::gameOverTexture)
        .field("endscene1", &P::endscene1)
        .field("musicHolder", &P::musicHolder)
        .field("musicHolderNM", &P::musicHolderNM)
        .field("BGnoiceHolder", &P::BGnoiceHolder)
        .field("carEngineSound", &P::carEngineSound)
        .field("carEngineStart", &P::carEngineStart)
        .field("carCrashSound", &P::carCrashSound)
        .field("vexaLaughSound", &P::vexaLaughSound)
        .field("playerInBed", &P::playerInBed)
        .field("endSceneRunning", &P::endSceneRunning)
        .field("giljoAnimHolder", &P::giljoAnimHolder)
        .expects<engine::Animation>()
        .field("giljoSoundHolder", &P::giljoSoundHolder)
        .field("vexaAnimHolder", &P::vexaAnimHolder)
        .expects<engine::Animation>()
        .field("vexaInCar", &P::vexaInCar)
        .field("Motorhuv", &P::Motorhuv)
        .field("Car", &P::Car)
        .field("carReverseSound", &P::carReverseSound)
        .field("carForwardSound", &P::carForwardSound)
        .field("carSensors", &P::carSensors)
        .field("carBumper", &P::carBumper)
        .field("CarStartPos", &P::CarStartPos)
        .method("startEndScene", &P::startEndScene)
        .method("startEndScene2", &P::startEndScene2)
        .method("startEndScene3", &P::startEndScene3)
        .method("startEndScene4", &P::startEndScene4)
        .method("gameOverNoVexa", &P::gameOverNoVexa);
}

// ---- cut scene 4 --------------------------------------------------------------------------------

void GameOverScene4::start() {
    startSequence(scene());
}

// From the start: the enemy's sound at 15 s, the smack at 25.5, black and the title at 28, the
// interstitial at 32 and the menu at 35.
engine::Sequence GameOverScene4::scene() {
    const engine::Handle<GameOverScene4> self = handleAs<GameOverScene4>();
    engine::World& w = world();
    // Only the listener is switched off, not the camera object, so the scene is not heard from the
    // bed.
    if (engine::GameObject* bedCam = w.find("PlayerCamInBed")) {
        if (auto* listener = bedCam->getComponent<engine::AudioListener>()) {
            listener->setEnabled(false);
        }
    }
    // Any value other than 1 selects the ordinary trap. One of the two is switched on and the
    // other is left as it is.
    const bool nightmare = w.service<engine::Settings>().getInt(keys::NightMareOnOff) == 1;
    setActiveIfAny(nightmare ? BeartrapNM : Beartrap, true);
    engine::GameObject* a = findAds(w);
    ads_ = a ? a->handle() : engine::Handle<engine::GameObject>();
    crossFadeOn(Vexa, "VexaPush");
    co_await engine::waitSeconds(15);
    ask(*self, self->ads_, &AdsManager::RequestInterstitial);
    engine::playClipAtPoint(w, self->VexaSound, self->transform().position());
    co_await engine::waitSeconds(10.5);
    engine::playClipAtPoint(w, self->smack, self->transform().position());
    co_await engine::waitSeconds(2.5);
    {
        GameOverScene4& me = *self;
        if (engine::Image* black = me.blackScreenTexture.get()) {
            // At 0.02 s this is a cut rather than a fade; the landing sound then plays over a
            // black screen.
            black->crossFadeAlpha(1, 0.02f);
        }
        setActiveIfAny(me.gameOverText, true);
        setActiveIfAny(me.vindSound, false);
        engine::playClipAtPoint(w, me.playerLand, me.transform().position());
    }
    co_await engine::waitSeconds(kTitleShown);
    {
        GameOverScene4& me = *self;
        if (me.ads_.get()) {
            w.log().info("GameOverScene4: game over show");
        }
        ask(me, me.ads_, &AdsManager::ShowInterstitial);
        if (engine::Image* title = me.gameOverTexture.get()) {
            title->crossFadeAlpha(0, kTitleFade);
        }
    }
    co_await engine::waitSeconds(kBeforeMenu);
    require<FetchAds>(*self, "gameController", self->gameController).toMainMenu();
}

// Since start already runs scene, starting it by name as well would run a second copy beside the
// first.
void GameOverScene4::registerType(engine::World& world) {
    using G = GameOverScene4;
    world.types()
        .add<G>("GameOverScene4")
        .field("gameController", &G::gameController)
        .expects<FetchAds>()
        .field("Vexa", &G::Vexa)
        .expects<engine::Animation>()
        .field("vindSound", &G::vindSound)
        .field("smack", &G::smack)
        .field("VexaSound", &G::VexaSound)
        .field("playerLand", &G::playerLand)
        .field("blackScreenTexture", &G::blackScreenTexture)
        .field("gameOverText", &G::gameOverText)
        .field("gameOverTexture", &G::gameOverTexture)
        .field("Beartrap", &G::Beartrap)
        .field("BeartrapNM", &G::BeartrapNM)
        .method("scene", &G::scene);
}

// ---- the small ones -----------------------------------------------------------------------------

void endSound::start() {
    // Changes the world's current render settings, so it affects the whole picture and not just
    // this object.
    engine::RenderSettings::current(world()).fog = false;
}

void endSound::startEndSound() {
    engine::playClipAtPoint(world(), playerEnd, transform().position());
}

void endSound::registerType(engine::World& world) {
    world.types()
        .add<endSound>("endSound")
        .field("playerEnd", &endSound::playerEnd)
        .method("startEndSound", &endSound::startEndSound);
}

void gameOverScenes::awake() {
    // Keeps the whole object, with whatever else is attached to it, when another scene is loaded.
    world().keepAcrossLoads(gameObject());
}

void gameOverScenes::registerType(engine::World& world) {
    world.types().add<gameOverScenes>("gameOverScenes");
}

} // namespace game

/*
 * Runs the traps from trigger callbacks, per-frame checks and timed sequences. seeBearTrap and
 * removeBeartrap form a pair: one casts the view ray, fills the bar and frees the player, while
 * the other turns button presses into the destroyTrap flag and lets the bar run down. The
 * remaining traps react to the tag of a body that enters them, then act on the enemy, the player
 * or the scene. Tags also change as the traps run: the freeze trap and the guillotine's lever lose
 * theirs when used and get them back from a sequence after a wait.
 */
#include "game/house/Traps.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/settings/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/common/FloorTags.h"
#include "game/common/ItemTags.h"
#include "game/common/NoiseTarget.h"
#include "game/common/Require.h"
#include "game/common/SceneRefs.h"
#include "game/common/SettingsKeys.h"
#include "game/daycycle/playerCaught.h"
#include "game/enemies/EnemyAIVexa.h"
#include "game/enemies/Hearing.h"
#include "game/player/FPSControllerNEW.h"
#include "game/player/PlayerFreeze.h"
#include "game/player/playerCrawl.h"
#include "game/player/playerInBeartrap.h"

namespace game {

namespace {

constexpr std::string_view kPlayerTag = "Player";
constexpr std::string_view kEnemyTag = "vexa";
constexpr std::string_view kSpiderTag = "Spider";
constexpr std::string_view kHeldTrapTag = "BearTrapActivated";
constexpr std::string_view kBladeTag = "giljotinklinga";
constexpr std::string_view kPlankBreakerTag = "bomdestroyer";

// A name that is not found gives an empty handle instead of an error here, so the problem surfaces
// only where the handle is required.
engine::Handle<engine::GameObject> byName(engine::World& w, std::string_view name) {
    engine::GameObject* o = w.find(name);
    return o ? o->handle() : engine::Handle<engine::GameObject>();
}

void playOnOwnSource(const engine::Component& c, const engine::AssetRef<engine::AudioClip>& clip) {
    requireBeside<engine::AudioSource>(c).playOneShot(clip);
}

// An object the scene must give, or the error naming the field.
engine::GameObject& need(const engine::Component& c, std::string_view field,
                         const engine::Handle<engine::GameObject>& object) {
    if (engine::GameObject* o = object.get()) {
        return *o;
    }
    // Relies on missingComponent not returning, since there is no object to give back after it.
    missingComponent(c, field, nullptr, "GameObject");
}

const engine::GameObject& noiseTemplate(const engine::Component& c,
                                        const engine::Handle<engine::Transform>& spawnObject) {
    if (!spawnObject) {
        missingComponent(c, "spawnObject", nullptr, "Transform");
    }
    return spawnObject->gameObject();
}

} // namespace

// ---- seeBearTrap --------------------------------------------------------------------------------

void seeBearTrap::start() {
    // The scene's mask lists the layers to leave out, and the flip turns it into the mask for the
    // raycast. A value of 4 becomes all bits except the third. It must happen exactly once, as a
    // second flip would undo it.
    layerMask = ~layerMask;
}

// The button's image and the removeBeartrap sit on the same object, so the one field leads to
// both.
removeBeartrap& seeBearTrap::remover() const {
    const engine::Image* b = button.get();
    return require<removeBeartrap>(*this, "button", b ? &b->gameObject() : nullptr);
}

// Ends the attempt when the trap is out of view. The bar is not touched here, because
// removeBeartrap's update empties it once seeTrap is false. With destroyTrap cleared, a finger
// that stays down does not resume the filling when the trap comes back into view; it takes a new
// press.
void seeBearTrap::hideButton() {
    remover().seeTrap = false;
    require<engine::Image>(*this, "button", button).setEnabled(false);
    destroyTrap = false;
}

void seeBearTrap::update() {
    if (playerTaken) {
        return;
    }
    const engine::Transform& eye = need(*this, "SeeRay", SeeRay).transform();
    const auto hit = world().service<engine::PhysicsWorld>().raycast(
        eye.position(), eye.forward(), kReach, static_cast<uint32_t>(layerMask));
    if (!hit || hit->tag == floortags::kWood) {
        hideButton();
        return;
    }
    if (hit->tag != kHeldTrapTag) {
        return; // anything else leaves the button and the bar as they are
    }
    engine::Image& shown = require<engine::Image>(*this, "button", button);
    shown.setEnabled(true);
    removeBeartrap& free = remover();
    // Raised again on every frame with the trap in view. Without it removeBeartrap would refuse
    // the press and keep emptying the bar.
    free.seeTrap = true;
    engine::Image& bar = require<engine::Image>(*this, "removeBar", removeBar);
    if (destroyTrap) {
        // The clamp makes a full bar exactly 1.0, which the exact comparison below depends on. An
        // overshoot such as 1.02 would otherwise never match.
        bar.fillAmount =
            std::clamp(bar.fillAmount + kFillPerSecond * world().time().dt(), 0.0f, 1.0f);
    }
    if (bar.fillAmount != 1.0f) {
        return;
    }
    // Emptied at once, so that the next trap starts from nothing.
    bar.fillAmount = 0;
    if (!hit->object->compareTag(kHeldTrapTag)) {
        return;
    }
    world().destroy(*hit->object);
    require<FPSControllerNEW>(*this, "player", player)
        .setSpeeds(kStanding.forward, kStanding.backward, kStanding.sidestep);
    setActiveIfAny(joystick, true);
    setActiveIfAny(crawlButton, true);
    setActiveIfAny(allBedButtons, true);
    // Both flags are cleared without waiting for the next ray, so a finger still on the button
    // does not begin to work on another trap.
    free.seeTrap = false;
    require<engine::CharacterController>(*this, "player", player).height = kFreeHeight;
    shown.setEnabled(false);
    destroyTrap = false;
    // Read at the moment of release, so a changed setting counts from the next trap on. Any value
    // other than 0 selects the organic sound.
    const bool nightmare = world().service<engine::Settings>().getInt(keys::NightMareOnOff) != 0;
    engine::playClipAtPoint(world(), nightmare ? removeBeartrapOrganicSound : removeBeartrapSound,
                            eye.position());
}

void seeBearTrap::registerType(engine::World& world) {
    world.types()
        .add<seeBearTrap>("seeBearTrap")
        .field("layerMask", &seeBearTrap::layerMask)
        .field("button", &seeBearTrap::button)
        .field("removeBar", &seeBearTrap::removeBar)
        .field("SeeRay", &seeBearTrap::SeeRay)
        .field("destroyTrap", &seeBearTrap::destroyTrap)
        .field("playerTaken", &seeBearTrap::playerTaken)
        .field("player", &seeBearTrap::player)
        .expects<FPSControllerNEW>()
        .field("joystick", &seeBearTrap::joystick)
        .field("crawlButton", &seeBearTrap::crawlButton)
        .field("allBedButtons", &seeBearTrap::allBedButtons)
        .field("removeBeartrapSound", &seeBearTrap::removeBeartrapSound)
        .field("removeBeartrapOrganicSound", &seeBearTrap::removeBeartrapOrganicSound);
}

// ---- removeBeartrap -----------------------------------------------------------------------------

void removeBeartrap::start() {
    require<engine::Image>(*this, "removeBar", removeBar).fillAmount = 0;
    // The button beside it reports its presses here (a finger, a key or a scripted hold).
    if (auto* b = getComponent<engine::Button>()) {
        // The listeners capture this, which relies on the button and this component, both on one
        // object, going away together.
        b->onPointerDown.addListener([this] { OnPointerDown(); });
        b->onPointerUp.addListener([this] { OnPointerUp(); });
    }
}

void removeBeartrap::OnPointerDown() {
    if (playerTaken) {
        return;
    }
    auto& look = require<seeBearTrap>(*this, "rayHolder", rayHolder);
    // A press counts only if the trap is in view when it begins. Pressing first and then looking
    // at the trap leaves destroyTrap false, so the bar does not fill.
    if (seeTrap) {
        PressButton = true;
        look.destroyTrap = true;
    } else {
        require<engine::Image>(*this, "removeBar", removeBar).fillAmount = 0;
        look.destroyTrap = false;
    }
}

void removeBeartrap::OnPointerUp() {
    // Unlike a press, a release is accepted even when playerTaken is set, so a hold interrupted by
    // the capture does not leave either flag on.
    PressButton = false;
    require<seeBearTrap>(*this, "rayHolder", rayHolder).destroyTrap = false;
}

void removeBeartrap::update() {
    engine::Image& bar = require<engine::Image>(*this, "removeBar", removeBar);
    if (!PressButton) {
        // Drains by 1 per second: a bar let go at 0.4 is empty after 0.4 seconds.
        bar.fillAmount = std::max(0.0f, bar.fillAmount - world().time().dt());
    }
    // Letting go drains the bar gradually, but losing sight of the trap empties it at once, even
    // with the button still held.
    if (!seeTrap) {
        bar.fillAmount = 0;
    }
}

void removeBeartrap::registerType(engine::World& world) {
    world.types()
        .add<removeBeartrap>("removeBeartrap")
        .field("removeBar", &removeBeartrap::removeBar)
        .field("PressButton", &removeBeartrap::PressButton)
        .field("rayHolder", &removeBeartrap::rayHolder)
        .expects<seeBearTrap>()
        .field("seeTrap", &removeBeartrap::seeTrap)
        .field("playerTaken", &removeBeartrap::playerTaken)
        .method("OnPointerDown", &removeBeartrap::OnPointerDown)
        .method("OnPointerUp", &removeBeartrap::OnPointerUp);
}

// ---- freezeTrap ---------------------------------------------------------------------------------

void freezeTrap::start() {
    // These lookups replace whatever the scene put into the two fields, with an empty handle if
    // the name is not found.
    Vexa = byName(world(), "VexaParent");
    gameController = byName(world(), "GameController");
    // Its renderer: on its own object, or the body drawn beneath it.
    if (auto* own = gameObject().getComponentInChildren<engine::MeshRenderer>()) {
        rend = own->handleAs<engine::MeshRenderer>();
    }
    show(red);
}

void freezeTrap::show(const engine::AssetRef<engine::TextureImage>& texture) {
    require<engine::MeshRenderer>(*this, "rend", rend).texture = texture;
}

void freezeTrap::onTriggerEnter(engine::Collider& other) {
    const engine::GameObject& body = other.gameObject();
    // Landing on wood or gravel is what arms the trap. Firing disarms it, so it has to touch such
    // a floor again before it can go off another time.
    if (body.compareTag(floortags::kWood) || body.compareTag(floortags::kGravel)) {
        trapActivated = true;
        show(green);
    }
    EnemyAIVexa& enemy = require<EnemyAIVexa>(*this, "Vexa", Vexa);
    // While the enemy has the player caught, an armed trap does not fire but stays armed.
    if (enemy.playerGetCaught || !trapActivated) {
        return;
    }
    const bool player = body.compareTag(kPlayerTag);
    if (body.compareTag(kEnemyTag)) {
        gameObject().setTag(std::string(engine::GameObject::kUntagged));
        // Disarmed before the effects start, so a second body entering during them does not set it
        // off again.
        trapActivated = false;
        enemy.freeze = true; // her freeze knock-out; the trap leaves no target for it
        fire();
    } else if (player || body.compareTag(kSpiderTag)) {
        gameObject().setTag(std::string(engine::GameObject::kUntagged));
        trapActivated = false;
        if (auto* own = getComponent<engine::Rigidbody>()) {
            // A kinematic body is no longer pushed around by the physics, so the trap stays where
            // it went off. Nothing in this class reverses it.
            own->setKinematic(true);
        }
        fire();
        // A spider sets off the steam and the noise just as the player does, but only the player
        // gets stuck.
        if (player) {
            require<PlayerFreeze>(*this, "gameController", gameController).playerFreezeStuck();
        }
        // The hiss is heard, but only through its target: the hearing fields stay as they are.
        placeNoiseTarget(world(), noiseTemplate(*this, spawnObject), transform().position(),
                         transform().rotation(), OldOnlyRule::Clear);
    }
}

void freezeTrap::fire() {
    if (auto* particles = requireIfSet<engine::ParticleSystem>(*this, "steam", steam)) {
        particles->play();
    }
    show(red);
    playOnOwnSource(*this, freezeSound);
    startSequence(timer());
}

// Stops the steam and gives the tag back after the wait. It does not set trapActivated, so the
// trap has its tag again but remains disarmed and red until it touches the floor.
engine::Sequence freezeTrap::timer() {
    co_await engine::waitSeconds(kRearm);
    if (auto* particles = requireIfSet<engine::ParticleSystem>(*this, "steam", steam)) {
        particles->stop();
    }
    gameObject().setTag(std::string(itemtags::freezetrap));
}

void freezeTrap::registerType(engine::World& world) {
    world.types()
        .add<freezeTrap>("freezeTrap")
        .field("spawnObject", &freezeTrap::spawnObject)
        .field("Vexa", &freezeTrap::Vexa)
        .expects<EnemyAIVexa>()
        .field("gameController", &freezeTrap::gameController)
        .expects<PlayerFreeze>()
        .field("trapActivated", &freezeTrap::trapActivated)
        .field("steam", &freezeTrap::steam)
        .expects<engine::ParticleSystem>()
        .field("red", &freezeTrap::red)
        .field("green", &freezeTrap::green)
        .field("rend", &freezeTrap::rend)
        .field("freezeSound", &freezeTrap::freezeSound)
        .method("timer", &freezeTrap::timer);
}

// ---- giljotinTrigger ----------------------------------------------------------------------------

void giljotinTrigger::onTriggerEnter(engine::Collider& other) {
    if (other.gameObject().compareTag(kBladeTag)) {
        startSequence(bladeFalls());
    }
}

void giljotinTrigger::playCut() {
    playOnOwnSource(*this, ObjectLjud);
}

engine::Sequence giljotinTrigger::bladeFalls() {
    engine::GameObject& lever = need(*this, "spak", spak);
    // The lever stays untagged until the noise target's sequence has finished and giljoTimer has
    // then waited kLeverRest more seconds.
    lever.setTag(std::string(engine::GameObject::kUntagged));
    // The melon is cut once: clearing the flag makes later falls skip the swap and the key, though
    // they still make noise.
    if (meloninPlace) {
        need(*this, "melon", melon).setActive(false);
        need(*this, "deladMelon", deladMelon).setActive(true);
        need(*this, "keyShow", keyShow).setActive(true);
        meloninPlace = false;
        playCut();
    }
    hearNoise(require<EnemyAIVexa>(*this, "Vexa", Vexa), {.zeroesSearchTimer = true});
    co_await placeNoiseTargetTimed(world(), noiseTemplate(*this, spawnObject).handle(),
                                   transform().position(), transform().rotation(),
                                   OldOnlyRule::Clear, [this](const NoisePlacement& placed) {
                                       // The cut sound comes from here even when no melon was in
                                       // place, provided the new target did not displace a current
                                       // one.
                                       if (placed.created && !placed.displacedCurrent) {
                                           playCut(); // no target at all was there
                                       }
                                   });
    startSequence(giljoTimer());
}

engine::Sequence giljotinTrigger::giljoTimer() {
    co_await engine::waitSeconds(kLeverRest);
    need(*this, "spak", spak).setTag("giljotinspak");
}

void giljotinTrigger::registerType(engine::World& world) {
    world.types()
        .add<giljotinTrigger>("giljotinTrigger")
        .field("melon", &giljotinTrigger::melon)
        .field("deladMelon", &giljotinTrigger::deladMelon)
        .field("Vexa", &giljotinTrigger::Vexa)
        .expects<EnemyAIVexa>()
        .field("spawnObject", &giljotinTrigger::spawnObject)
        .field("ObjectLjud", &giljotinTrigger::ObjectLjud)
        .field("meloninPlace", &giljotinTrigger::meloninPlace)
        .field("spak", &giljotinTrigger::spak)
        .field("keyShow", &giljotinTrigger::keyShow)
        .method("giljoTimer", &giljotinTrigger::giljoTimer);
}

// ---- explode and explodeTrigger -----------------------------------------------------------------

void explode::explodeNow() {
    // Switches on the prepared blast object, which is expected to carry the explodeTrigger. The
    // parent only loses its picture, as its object stays active.
    need(*this, "explosion", explosion).setActive(true);
    require<engine::MeshRenderer>(*this, "parent", parent).setEnabled(false);
}

void explode::registerType(engine::World& world) {
    world.types()
        .add<explode>("explode")
        .field("explosion", &explode::explosion)
        .expects<explodeTrigger>()
        .field("parent", &explode::parent)
        .expects<engine::MeshRenderer>()
        .method("explodeNow", &explode::explodeNow);
}

void explodeTrigger::start() {
    startSequence(live());
}

engine::Sequence explodeTrigger::live() {
    // Looked up before the wait, because bodies can enter while it is still running.
    Vexa = byName(world(), "VexaParent");
    gameController = byName(world(), "GameController");
    co_await engine::waitSeconds(kLive);
    vexaHit = true;
}

void explodeTrigger::onTriggerEnter(engine::Collider& other) {
    // The flag means that the blast is spent, either because it has struck someone or because
    // kLive seconds have passed. One blast thus hits the enemy or the player, whichever enters
    // first, and not both.
    if (vexaHit) {
        return;
    }
    engine::GameObject& body = other.gameObject();
    if (body.compareTag(kEnemyTag)) {
        EnemyAIVexa& enemy = require<EnemyAIVexa>(*this, "Vexa", Vexa);
        enemy.hitByGun = true; // her shotgun knock-out
        enemy.spiderIsDead = false;
        enemy.playerHaveTeddy = false;
        vexaHit = true;
    } else if (body.compareTag(kPlayerTag)) {
        // The playerCaught is taken from the body that entered, whereas the overlay is reached
        // through the game controller.
        require<playerCaught>(*this, "the body that entered", &body).explodingPlayer = true;
        auto& overlay = require<playerInBeartrap>(*this, "gameController", gameController);
        // Started on the overlay, so the sequence belongs to that component and not to the
        // short-lived blast.
        overlay.startSequence(overlay.stuckTimer());
        vexaHit = true;
    }
}

void explodeTrigger::registerType(engine::World& world) {
    world.types()
        .add<explodeTrigger>("explodeTrigger")
        .field("Vexa", &explodeTrigger::Vexa)
        .expects<EnemyAIVexa>()
        .field("gameController", &explodeTrigger::gameController)
        .expects<playerInBeartrap>()
        .field("vexaHit", &explodeTrigger::vexaHit);
}

// ---- bomDestroyTrigger --------------------------------------------------------------------------

void bomDestroyTrigger::onTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().compareTag(kPlankBreakerTag)) {
        return;
    }
    gameObject().setTag(std::string(engine::GameObject::kUntagged));
    // No longer kinematic, the plank is handed over to the physics and can fall.
    requireBeside<engine::Rigidbody>(*this).setKinematic(false);
    require<EnemyAIVexa>(*this, "vexa", vexa).bastuBomNere = false;
    // Nothing in this class clears the flag again, so the sound plays once even if several
    // breakers touch the plank.
    if (!soundPlaying) {
        soundPlaying = true;
        playOnOwnSource(*this, taBortPlanka);
    }
    startSequence(destroyPlank());
}

engine::Sequence bomDestroyTrigger::destroyPlank() {
    // The plank carries the audio source itself, so removing it straight away would take the sound
    // and the fall with it.
    co_await engine::waitSeconds(kLinger);
    world().destroy(gameObject());
}

void bomDestroyTrigger::registerType(engine::World& world) {
    world.types()
        .add<bomDestroyTrigger>("bomDestroyTrigger")
        .field("taBortPlanka", &bomDestroyTrigger::taBortPlanka)
        .field("soundPlaying", &bomDestroyTrigger::soundPlaying)
        .field("vexa", &bomDestroyTrigger::vexa)
        .expects<EnemyAIVexa>()
        .method("destroyPlank", &bomDestroyTrigger::destroyPlank);
}

} // namespace game

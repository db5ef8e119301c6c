/*
 * Runs the timed lives of the enemy's lifeless copies up to the point where vexaRestart is told to
 * bring her back. The fading ragdoll waits in a coroutine and then counts down in update, while
 * the frozen figure waits, shatters and waits again in a second coroutine. Both set the delay on
 * vexaRestart before its `startTimer`, then destroy their objects. The smaller components push a
 * part, play a thud or put a ragdoll in place after a pause.
 */
#include "game/enemies/Ragdolls.h"

#include <utility>

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/settings/Settings.h"
#include "game/common/Require.h"
#include "game/common/SettingsKeys.h"
#include "game/enemies/vexaRestart.h"

namespace game {

namespace {

engine::Handle<engine::GameObject> byName(engine::World& w, std::string_view name) {
    engine::GameObject* o = w.find(name);
    return o ? o->handle() : engine::Handle<engine::GameObject>();
}

bool extreme(engine::World& w) {
    return w.service<engine::Settings>().getInt(keys::DiffData) ==
           static_cast<int>(Difficulty::Extreme);
}

// Lowers the alpha of every renderer on `object` and below it; the colour itself is kept.
void lowerAlpha(engine::GameObject& object, float amount, const std::string& shader) {
    for (engine::MeshRenderer* r : object.getComponentsInChildren<engine::MeshRenderer>(true)) {
        r->shader = shader;
        r->color.a -= amount;
    }
}

} // namespace

// ---- ragdolls ------------------------------------------------------------------------------

void RagdollFade::start() {
    gameController = byName(world(), "GameController");
    shader2 = kFadeShader;
    startSequence(lie());
}

engine::Sequence RagdollFade::lie() {
    // The wait matters only for a copy whose stored `ragdollFade` is false; with the flag already
    // true, update fades from its first frame.
    co_await engine::waitSeconds(extreme(world()) ? kExtremeLyingTime : fadeStartTime);
    ragdollFade = true;
}

void RagdollFade::update() {
    // Looked up each frame because `playerFallDead` cuts the lying time short and starts the fade
    // at once.
    auto& restart = require<vexaRestart>(*this, "gameController", gameController);
    if (restart.playerFallDead) {
        ragdollFade = true;
    }
    if (ragdollFade) {
        fade(world().time().dt());
    }
    // `timerCount` sinks only while the fade runs, so this is reached after the whole fade. The
    // respawn delay is set before `startTimer`, so the countdown does not start with another
    // delay.
    if (timerCount < 0) {
        ragdollFade = false;
        armRespawn(restart);
        restart.startTimer = true;
        world().destroy(gameObject());
    }
}

void RagdollFade::fade(float dt) {
    // The fade time and the alpha step belong together: 5 s at 0.2 per second takes away 1.0, so a
    // full alpha reaches zero just as the count runs out. Change one and the copy vanishes while
    // still visible, or lingers unseen.
    timerCount -= dt;
    for (const Object* part : {&Bat, &Eyes, &Tand, &leg1Texture, &leg2Texture}) {
        (*part)->setActive(false);
    }
    // `rend` gets only the shader here; the alpha is lowered on the renderers under
    // `ragdollTexture` and `Hair`.
    rend->shader = shader2;
    lowerAlpha(*ragdollTexture, kFadePerSecond * dt, shader2);
    lowerAlpha(*Hair, kFadePerSecond * dt, shader2);
}

void RagdollFade::armRespawn(vexaRestart& restart) {
    restart.setTime();
}

// Called through the base class's update, so a shot ragdoll shares the whole fade and differs only
// in this delay.
void RagdollShotFade::armRespawn(vexaRestart& restart) {
    restart.setTime2();
}

namespace {

// The members belong to RagdollFade, so `&F::x` is a pointer to a member of the base. The casts
// turn it into a pointer to a member of T, which lets the derived type register the inherited
// fields under its own name. A field added here is registered for both ragdolls.
template <class T> void addFadeFields(engine::TypeBuilder<T>& b) {
    using F = RagdollFade;
    b.field("gameController", static_cast<F::Object T::*>(&F::gameController))
        .template expects<vexaRestart>()
        .field("ragdollFade", static_cast<bool T::*>(&F::ragdollFade))
        .field("shader1", static_cast<std::string T::*>(&F::shader1))
        .field("shader2", static_cast<std::string T::*>(&F::shader2))
        .field("rend", static_cast<engine::Handle<engine::MeshRenderer> T::*>(&F::rend))
        .field("ragdollTexture", static_cast<F::Object T::*>(&F::ragdollTexture))
        .field("Hair", static_cast<F::Object T::*>(&F::Hair))
        .field("leg1Texture", static_cast<F::Object T::*>(&F::leg1Texture))
        .field("leg2Texture", static_cast<F::Object T::*>(&F::leg2Texture))
        .field("Eyes", static_cast<F::Object T::*>(&F::Eyes))
        .field("Tand", static_cast<F::Object T::*>(&F::Tand))
        .field("Bat", static_cast<F::Object T::*>(&F::Bat))
        .field("fadeStartTime", static_cast<float T::*>(&F::fadeStartTime))
        .field("timerCount", static_cast<float T::*>(&F::timerCount))
        .field("checkFadeEarly", static_cast<bool T::*>(&F::checkFadeEarly));
}

} // namespace

void RagdollFade::registerType(engine::World& world) {
    auto b = world.types().add<RagdollFade>("RagdollFade");
    addFadeFields(b);
}

void RagdollShotFade::registerType(engine::World& world) {
    auto b = world.types().add<RagdollShotFade>("RagdollShotFade");
    addFadeFields(b);
}

// ---- the frozen figure ---------------------------------------------------------------------

void VexaBreak::start() {
    gameController = byName(world(), "GameController");
    startSequence(stand());
}

// The removal is timed from the end of the standing time, even if a floor broke the figure
// earlier. With a `fadeStartTime` of 3 and a landing at 1 s, startBrake does nothing at 3 s and
// the pieces go at 8 s.
engine::Sequence VexaBreak::stand() {
    co_await engine::waitSeconds(extreme(world()) ? kExtremeStandingTime : fadeStartTime);
    startBrake();
    startSequence(Destroytimer());
}

void VexaBreak::onTriggerEnter(engine::Collider& other) {
    if (other.gameObject().tag() == "golv") {
        startBrake();
    }
}

void VexaBreak::startBrake() {
    // Both the floor trigger and the standing timer lead here; the guard keeps the pieces from
    // being released and the crash from sounding twice.
    if (haveBreaked) {
        return;
    }
    haveBreaked = true;
    // A moving body generally needs a convex collision shape, so the top's mesh is made convex
    // before the loop below releases its body.
    require<engine::MeshCollider>(*this, "top", top).convex = true;
    const std::pair<const char*, const Object*> pieces[] = {
        {"top", &top}, {"head", &head}, {"leftArm", &leftArm}, {"RightArm", &RightArm}};
    for (const auto& [field, piece] : pieces) {
        require<engine::Rigidbody>(*this, field, *piece).setKinematic(false);
    }
    // Once detached, the pieces no longer follow the figure's root and can fall apart.
    for (const auto& [field, piece] : pieces) {
        (*piece)->transform().setParent(nullptr);
    }
    requireBeside<engine::AudioSource>(*this).playOneShot(crashLjud);
}

engine::Sequence VexaBreak::Destroytimer() {
    co_await engine::waitSeconds(kPiecesLast);
    auto& restart = require<vexaRestart>(*this, "gameController", gameController);
    restart.setTime();
    restart.startTimer = true;
    // The pieces left the hierarchy when the figure broke, so destroying `parent` alone would
    // leave them lying in the scene.
    for (const Object* o : {&parent, &top, &head, &leftArm, &RightArm}) {
        world().destroy(*o);
    }
}

void VexaBreak::registerType(engine::World& world) {
    using B = VexaBreak;
    world.types()
        .add<B>("VexaBreak")
        .field("parent", &B::parent)
        .field("gameController", &B::gameController)
        .expects<vexaRestart>()
        .field("top", &B::top)
        .expects<engine::MeshCollider>()
        .field("head", &B::head)
        .expects<engine::Rigidbody>()
        .field("leftArm", &B::leftArm)
        .expects<engine::Rigidbody>()
        .field("RightArm", &B::RightArm)
        .expects<engine::Rigidbody>()
        .field("crashLjud", &B::crashLjud)
        .field("haveBreaked", &B::haveBreaked)
        .field("fadeStartTime", &B::fadeStartTime)
        .method("startBrake", &B::startBrake)
        .method("Destroytimer", &B::Destroytimer);
}

// ---- parts ---------------------------------------------------------------------------------

void adForceToBody::start() {
    // The player has to be in the scene, since the handle is used at once. The offset is not
    // normalised, so the push grows with distance: 2 units away gives a force of 1000, 4 units
    // 2000.
    player = byName(world(), "Player");
    const engine::Vec3 away = transform().position() - player->transform().position();
    requireBeside<engine::Rigidbody>(*this).addForce(away * kPush);
}

void adForceToBody::registerType(engine::World& world) {
    world.types()
        .add<adForceToBody>("adForceToBody")
        .field("player", &adForceToBody::player)
        .field("vexaShoot", &adForceToBody::vexaShoot);
}

void ragdollFallSound::onTriggerEnter(engine::Collider& other) {
    if (other.gameObject().tag() == "golv") {
        requireBeside<engine::AudioSource>(*this).playOneShot(ObjectLjud);
    }
}

void ragdollFallSound::registerType(engine::World& world) {
    world.types()
        .add<ragdollFallSound>("ragdollFallSound")
        .field("ObjectLjud", &ragdollFallSound::ObjectLjud);
}

void spawnRagdoll::start() {
    startSequence(appear());
}

engine::Sequence spawnRagdoll::appear() {
    co_await engine::waitSeconds(kDelay);
    // The copy is made first because its position and rotation are read from the object that is
    // destroyed next.
    world().instantiate(vexaRagdoll->gameObject(), transform().position(), transform().rotation());
    world().destroy(gameObject());
}

void spawnRagdoll::registerType(engine::World& world) {
    world.types()
        .add<spawnRagdoll>("spawnRagdoll")
        .field("vexaRagdoll", &spawnRagdoll::vexaRagdoll);
}

} // namespace game

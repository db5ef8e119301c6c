/*
 * Handles the teddy's end in the cradle and keeps the loose teddy within reach. In teddyInVagga
 * the trigger only starts things: it sets fadeDown, and update then lowers the alpha frame by
 * frame until the teddy can be destroyed and the result stored. Both steps stand still while the
 * enemy has caught the player. teddyFalls is independent of this and deals with the player's
 * capsule and the reset floor.
 */
#include "game/player/teddy.h"

#include "engine/core/World.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/MeshRenderer.h"
#include "engine/settings/Settings.h"
#include "game/common/Require.h"
#include "game/common/SettingsKeys.h"
#include "game/daycycle/startNewDay.h"
#include "game/enemies/EnemyAIVexa.h"

namespace game {

// ---- the cradle ----------------------------------------------------------------------------

void teddyInVagga::start() {
    shader1 = kFadeShader;
}

void teddyInVagga::onTriggerEnter(engine::Collider& other) {
    EnemyAIVexa& enemy = require<EnemyAIVexa>(*this, "vexa", vexa);
    if (enemy.playerGetCaught || other.gameObject().tag() != "teddy") {
        return;
    }
    // Without its tag the teddy no longer passes the test above, so the same one cannot start the
    // fade twice.
    other.gameObject().setTag("Untagged");
    fadeDown = true;
    // Moving her ends her running sequences: only an able enemy is put back, so that a
    // knock-out under way still ends in her return.
    if (enemy.able()) {
        engine::GameObject& v = *vexa;
        // She is moved while inactive and switched on again at the start point.
        v.setActive(false);
        v.transform().setPosition(VexaStartPos->position());
        v.setActive(true);
    }
    require<startNewDay>(*this, "gameController", gameController).orlithAppeard = true;
}

void teddyInVagga::update() {
    // A catch during the fade only pauses it: fadeDown stays set and the alpha goes on from where
    // it was.
    if (!fadeDown || require<EnemyAIVexa>(*this, "vexa", vexa).playerGetCaught) {
        return;
    }
    // Looked up by name in each frame of the fade, so no pointer is kept to an object that may be
    // gone by the next frame.
    engine::GameObject* teddy = world().find(kTeddyCopy);
    if (!teddy) {
        return; // nothing to fade this frame
    }
    teddyTexture = teddy->handle();
    const auto renderers = teddy->getComponentsInChildren<engine::MeshRenderer>();
    if (renderers.empty()) {
        return;
    }
    rend = renderers.front()->handleAs<engine::MeshRenderer>();
    // Scaled by the frame time, so the speed does not depend on the frame rate. From alpha 1 the
    // fade takes about 3.3 seconds; at 60 frames a second each step is 0.005.
    const float step = kFadePerSecond * world().time().dt();
    for (engine::MeshRenderer* r : renderers) {
        r->shader = shader1;
        r->color.a -= step;
    }
    // The first renderer decides when the fade is over; the others get the same steps, so they
    // finish with it if they began at the same alpha.
    if (rend->color.a <= 0) {
        fadeDown = false;
        orlith->setActive(true);
        world().destroy(*teddy);
        world().service<engine::Settings>().setInt(keys::teddyInPlace, 1);
    }
}

void teddyInVagga::registerType(engine::World& world) {
    using T = teddyInVagga;
    world.types()
        .add<T>("teddyInVagga")
        .field("orlith", &T::orlith)
        .field("teddyTexture", &T::teddyTexture)
        .field("gameController", &T::gameController)
        .field("vexa", &T::vexa)
        .expects<EnemyAIVexa>()
        .field("fadeDown", &T::fadeDown)
        .field("shader1", &T::shader1)
        .field("rend", &T::rend)
        .field("VexaStartPos", &T::VexaStartPos);
}

// ---- the teddy -----------------------------------------------------------------------------

void teddyFalls::start() {
    // If no such object is found, the handle keeps the value it had.
    if (engine::GameObject* reset = world().find("ObjectResetPoint")) {
        objectResetPos = engine::Handle<engine::Transform>(reset->handle());
    }
    if (engine::GameObject* p = world().find("Player")) {
        player = engine::Handle<engine::Transform>(p->handle());
        ignorePlayer(*p);
    }
}

void teddyFalls::onTriggerEnter(engine::Collider& other) {
    const std::string& tag = other.gameObject().tag();
    // Repeating this on contact also covers a player that did not exist yet when start looked for
    // it.
    if (tag == "Player") {
        ignorePlayer(other.gameObject());
    } else if (tag == "resetfloor") {
        ParentObject->transform().setPosition(objectResetPos->position());
    }
}

// Works on the collider of ParentObject, not on the trigger that reported the contact. If either
// collider is absent, nothing is changed.
void teddyFalls::ignorePlayer(engine::GameObject& playerObject) {
    auto* capsule = playerObject.getComponent<engine::CharacterController>();
    auto* own = ParentObject->getComponent<engine::Collider>();
    if (capsule && own) {
        world().service<engine::PhysicsWorld>().ignoreCollision(*own, *capsule);
    }
}

void teddyFalls::registerType(engine::World& world) {
    world.types()
        .add<teddyFalls>("teddyFalls")
        .field("objectResetPos", &teddyFalls::objectResetPos)
        .field("ParentObject", &teddyFalls::ParentObject)
        .field("player", &teddyFalls::player);
}

} // namespace game

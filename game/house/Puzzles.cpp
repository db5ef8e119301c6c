/*
 * Holds small reactive components that watch flags and trigger volumes and answer by switching
 * objects, sounds and physics. The plank volume keeps the ghost plank, the place button and the
 * inventory's highlight flag in step with what the player carries, and the button's click goes on
 * to the inventory. A screw plate polls its screw flags and drops once. At the well, the button
 * and the rope stop write flags on the winch and the sound component, and the sound follows its
 * flag in its own update.
 */
#include "game/house/Puzzles.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Button.h"
#include "game/common/Require.h"
#include "game/player/InventoryController.h"
#include "game/player/playerVevar.h"

namespace game {

namespace {

bool isPlayer(const engine::Collider& c) {
    return c.gameObject().tag() == "Player";
}

// The object's own solid collider, beside the trigger volume that reports the bodies.
engine::Collider* solidCollider(const engine::GameObject& object) {
    for (engine::Collider* c : object.getComponents<engine::Collider>()) {
        if (!c->isTrigger) {
            return c;
        }
    }
    return nullptr;
}

} // namespace

// ---- the plank over the hole ------------------------------------------------------------------

void placePlanka::follow(bool mayHint) {
    // Called on entry and again for as long as the player stays, so a change of haveplanka while
    // standing in the volume is picked up without leaving it. plankaHighlighted is written in both
    // branches to match the ghost plank.
    auto& inventory = require<InventoryController>(*this, "gameController", gameController);
    if (inventory.haveplanka) {
        highlightPlanka->setActive(true);
        inventory.plankaHighlighted = true;
        PlaceButton->setActive(true);
        return;
    }
    // Without the plank the place button is left as it is: it goes only when the player leaves.
    highlightPlanka->setActive(false);
    inventory.plankaHighlighted = false;
    // The hint can start only on entry, since onTriggerStay passes false. If the floor opens while
    // the player already stands here, the hint waits for the next entry. startText is set before
    // the inventory shows the text, so later entries skip it.
    if (mayHint && world().findWithTag("plankawalk") && holeOpen && !startText) {
        startText = true;
        inventory.PlanktextTimer();
    }
}

void placePlanka::onTriggerEnter(engine::Collider& other) {
    if (isPlayer(other)) {
        follow(true);
    }
}

void placePlanka::onTriggerStay(engine::Collider& other) {
    if (isPlayer(other)) {
        follow(false);
    }
}

void placePlanka::onTriggerExit(engine::Collider& other) {
    if (!isPlayer(other)) {
        return;
    }
    highlightPlanka->setActive(false);
    require<InventoryController>(*this, "gameController", gameController).plankaHighlighted = false;
    PlaceButton->setActive(false);
}

// Shows the text from 3 to 6 seconds after the start, as the same constant serves for the delay
// and the display.
engine::Sequence placePlanka::textTimer() {
    co_await engine::waitSeconds(kTextWait);
    text->setActive(true);
    co_await engine::waitSeconds(kTextWait);
    text->setActive(false);
}

void placePlanka::registerType(engine::World& world) {
    using P = placePlanka;
    world.types()
        .add<P>("placePlanka")
        .field("gameController", &P::gameController)
        .expects<InventoryController>()
        .field("highlightPlanka", &P::highlightPlanka)
        .field("holeOpen", &P::holeOpen)
        .field("startText", &P::startText)
        .field("PlaceButton", &P::PlaceButton)
        .field("text", &P::text)
        .method("textTimer", &P::textTimer);
}

void placePlankaHole::start() {
    // The listener captures a bare this pointer, which does not keep the component alive.
    require<engine::Button>(*this, "btn1", btn1).addListener([this] { placePlankaClicked(); });
}

void placePlankaHole::placePlankaClicked() {
    require<InventoryController>(*this, "gameController", gameController).placePlankaHole();
}

void placePlankaHole::registerType(engine::World& world) {
    using P = placePlankaHole;
    world.types()
        .add<P>("placePlankaHole")
        .field("gameController", &P::gameController)
        .expects<InventoryController>()
        .field("btn1", &P::btn1)
        .method("placePlankaClicked", &P::placePlankaClicked);
}

void plankaHitSpot::onTriggerEnter(engine::Collider& other) {
    engine::Collider* own = solidCollider(gameObject());
    if (!own || own == &other) {
        return;
    }
    // The last argument is true for the player, whose collision with the plank is then ignored,
    // and false for other bodies, which sets the pair to collide. It needs a collider that is not
    // a trigger; with none on the object, nothing is changed.
    world().service<engine::PhysicsWorld>().ignoreCollision(*own, other, isPlayer(other));
}

void plankaHitSpot::registerType(engine::World& world) {
    // No fields are registered because the class has no state of its own; its effect lives in the
    // physics world.
    world.types().add<plankaHitSpot>("plankaHitSpot");
}

// ---- the screw plates -------------------------------------------------------------------------

template <int N> void ScrewPlate<N>::update() {
    // fallen() returns a reference, so the assignment writes the derived class's skruvBorta, and
    // later frames fail the test instead of starting another fall. With two screws, skruv1 alone
    // does nothing; in the frame both flags are true the 1 second delay begins. N is not read
    // here: the derived allOut decides how many screws count.
    if (allOut() && !fallen()) {
        fallen() = true;
        this->startSequence(plattaFaller());
    }
}

template <int N> engine::Sequence ScrewPlate<N>::plattaFaller() {
    co_await engine::waitSeconds(kFallDelay);
    require<engine::Rigidbody>(*this, "its own object", &this->gameObject()).setKinematic(false);
}

template <int N>
engine::Sequence ScrewPlate<N>::removeScrew(engine::Handle<engine::GameObject> screw) {
    // The handle is a by-value parameter, so the coroutine keeps its own copy during the 0.8
    // seconds. It is tested after the wait because the screw may be gone by then. The screw flags
    // are not touched here; whoever starts this must set them separately.
    co_await engine::waitSeconds(kScrewGone);
    if (screw) {
        this->world().destroy(*screw);
    }
}

// The template's members are defined in this source file, so other sources can link only against
// the sizes instantiated here. A plate with another N needs its own line.
template class ScrewPlate<2>;
template class ScrewPlate<4>;

void skruvplatta::registerType(engine::World& world) {
    using P = skruvplatta;
    world.types()
        .add<P>("skruvplatta")
        .field("skruv1", &P::skruv1)
        .field("skruv2", &P::skruv2)
        .field("Screw1", &P::Screw1)
        .field("Screw2", &P::Screw2)
        .field("skruvBorta", &P::skruvBorta)
        .method("Screw1Bort", &P::Screw1Bort)
        .method("Screw2Bort", &P::Screw2Bort);
}

void skruvplattaOutside::registerType(engine::World& world) {
    using P = skruvplattaOutside;
    world.types()
        .add<P>("skruvplattaOutside")
        .field("skruv1", &P::skruv1)
        .field("skruv2", &P::skruv2)
        .field("skruv3", &P::skruv3)
        .field("skruv4", &P::skruv4)
        .field("Screw1", &P::Screw1)
        .field("Screw2", &P::Screw2)
        .field("Screw3", &P::Screw3)
        .field("Screw4", &P::Screw4)
        .field("skruvBorta", &P::skruvBorta)
        .method("Screw1Bort", &P::Screw1Bort)
        .method("Screw2Bort", &P::Screw2Bort)
        .method("Screw3Bort", &P::Screw3Bort)
        .method("Screw4Bort", &P::Screw4Bort);
}

void vevarBrunnLjud::start() {
    // Has to run before the first update, which uses the handle without testing it.
    audioSource = engine::Handle<engine::AudioSource>(
        require<engine::AudioSource>(*this, "its own object", &gameObject()).handle());
}

void vevarBrunnLjud::update() {
    // soundPlaying remembers that the clip was started, so a crank turning for many frames calls
    // play here in the first of them only.
    if (PlayerVevar && !soundPlaying) {
        soundPlaying = true;
        audioSource->clip = vevLjud;
        audioSource->play();
    }
    if (!PlayerVevar) {
        audioSource->stop(); // every resting frame, as the crank code expects nothing else
        soundPlaying = false;
    }
}

void vevarBrunnLjud::vevar() {
    if (!PlayerVevar) {
        PlayerVevar = true;
        audioSource->clip = vevLjud;
        audioSource->play();
    }
}

void vevarBrunnLjud::vevarInte() {
    // Stops the sound at once, unlike code that merely clears PlayerVevar and leaves the stop to
    // the next update. soundPlaying is also left for update to clear.
    if (PlayerVevar) {
        PlayerVevar = false;
        audioSource->stop();
    }
}

void vevarBrunnLjud::registerType(engine::World& world) {
    using P = vevarBrunnLjud;
    world.types()
        .add<P>("vevarBrunnLjud")
        .field("audioSource", &P::audioSource)
        .field("vevLjud", &P::vevLjud)
        .field("PlayerVevar", &P::PlayerVevar)
        .field("soundPlaying", &P::soundPlaying)
        .method("vevar", &P::vevar)
        .method("vevarInte", &P::vevarInte);
}

// ---- the crank button and the rope stop -------------------------------------------------------

void vevaBrunnsVev::start() {
    // The button beside it reports its presses here (a finger, a key or a scripted hold).
    if (auto* b = getComponent<engine::Button>()) {
        b->onPointerDown.addListener([this] { OnPointerDown(); });
        b->onPointerUp.addListener([this] { OnPointerUp(); });
    }
}

void vevaBrunnsVev::OnPointerDown() {
    isDown = true;
    // A press only marks the button as held and does not raise PlayerVevar, so the press alone
    // starts no sound. The release clears both flags.
    require<playerVevar>(*this, "brunnsVevScriptHolder", brunnsVevScriptHolder).playerHoldButton =
        true;
}

void vevaBrunnsVev::OnPointerUp() {
    isDown = false;
    require<playerVevar>(*this, "brunnsVevScriptHolder", brunnsVevScriptHolder).playerHoldButton =
        false;
    require<vevarBrunnLjud>(*this, "brunnsLjud", brunnsLjud).PlayerVevar = false;
}

void vevaBrunnsVev::registerType(engine::World& world) {
    using P = vevaBrunnsVev;
    world.types()
        .add<P>("vevaBrunnsVev")
        .field("brunnsVevScriptHolder", &P::brunnsVevScriptHolder)
        .expects<playerVevar>()
        .field("brunnsLjud", &P::brunnsLjud)
        .expects<vevarBrunnLjud>()
        .field("isDown", &P::isDown)
        .method("OnPointerDown", &P::OnPointerDown)
        .method("OnPointerUp", &P::OnPointerUp);
}

void stopRopeTrigger::onTriggerEnter(engine::Collider& other) {
    if (other.gameObject().tag() != "stoprope") {
        return;
    }
    auto& winch = require<playerVevar>(*this, "vevaHolder", vevaHolder);
    winch.noMoreVev = true;
    // The hold and the sound flag are cleared directly, so the stop does not depend on a release
    // from the button, which is switched off in the same call. Nothing in these components clears
    // noMoreVev again.
    winch.playerHoldButton = false;
    vev->setTag(std::string(engine::GameObject::kUntagged));
    vevButton->setActive(false);
    require<vevarBrunnLjud>(*this, "brunnsLjud", brunnsLjud).PlayerVevar = false;
}

void stopRopeTrigger::registerType(engine::World& world) {
    using P = stopRopeTrigger;
    world.types()
        .add<P>("stopRopeTrigger")
        .field("vevaHolder", &P::vevaHolder)
        .expects<playerVevar>()
        .field("vev", &P::vev)
        .field("vevButton", &P::vevButton)
        .field("brunnsLjud", &P::brunnsLjud)
        .expects<vevarBrunnLjud>();
}

} // namespace game

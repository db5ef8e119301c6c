/*
 * Runs the pepper spray from the button press to its effect on the enemy. A press takes a charge
 * from checkSprayCounter, shows the effect and starts a timed sequence that hides it again; with
 * no charge left, the counter component shows its hint instead. PepperSprayHit works apart from
 * both and reacts to the particles themselves.
 */
#include "game/player/sprayPepper.h"

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "game/common/HintTimer.h"
#include "game/common/Require.h"
#include "game/common/SceneRefs.h"
#include "game/enemies/EnemyAIVexa.h"

namespace game {

void sprayPepper::start() {
    sprayTime = false;
    require<engine::Button>(*this, "btn1", btn1).addListener([this] { SprayPepperClick(); });
}

void sprayPepper::SprayPepperClick() {
    auto& counter = require<checkSprayCounter>(*this, "checkSpray", checkSpray);
    // The empty test comes before the test for a running spray. With one charge left, a press
    // brings the counter to 0, and a second press within that same second shows the empty hint.
    if (counter.sprayCounter <= 0) {
        counter.checkingSpray();
        return;
    }
    if (sprayTime) {
        return; // a press during a spray costs nothing
    }
    spray->setActive(true);
    sprayTime = true;
    soundHolder->setActive(true);
    // The charge is taken when the spray starts, so five presses, each after the last spray has
    // ended, bring the counter from 5 to 0.
    counter.sprayCounter -= 1;
    startSequence(time());
}

// Undoes what the click switched on. sprayTime stays true until the wait is over, which keeps a
// second sequence from starting and hiding the effect early.
engine::Sequence sprayPepper::time() {
    co_await engine::waitSeconds(kSpraySeconds);
    spray->setActive(false);
    sprayTime = false;
    soundHolder->setActive(false);
}

void sprayPepper::registerType(engine::World& world) {
    world.types()
        .add<sprayPepper>("sprayPepper")
        .field("spray", &sprayPepper::spray)
        .field("soundHolder", &sprayPepper::soundHolder)
        .field("btn1", &sprayPepper::btn1)
        .field("sprayTime", &sprayPepper::sprayTime)
        .field("checkSpray", &sprayPepper::checkSpray)
        .expects<checkSprayCounter>()
        .method("SprayPepperClick", &sprayPepper::SprayPepperClick)
        .method("time", &sprayPepper::time);
}

void checkSprayCounter::checkingSpray() {
    // Starting again from zero gives a press during a visible hint the full time once more.
    textTimer = 0;
    sprayEmptyText->setActive(true);
    textTimerOnOff = true;
}

void checkSprayCounter::update() {
    // The helper is handed both the flag and the timer; the text is hidden in the frame in which
    // it returns true.
    if (tickHintTimer(textTimerOnOff, textTimer, world().time().dt(), kHintSeconds)) {
        sprayEmptyText->setActive(false);
    }
}

void checkSprayCounter::registerType(engine::World& world) {
    using C = checkSprayCounter;
    world.types()
        .add<C>("checkSprayCounter")
        .field("sprayCounter", &C::sprayCounter)
        .field("sprayEmptyText", &C::sprayEmptyText)
        .field("textTimerOnOff", &C::textTimerOnOff)
        .field("textTimer", &C::textTimer)
        .method("checkingSpray", &C::checkingSpray);
}

void PepperSprayHit::onParticleCollision(engine::GameObject& other) {
    // Particles also meet walls and furniture; without this test they would count as hits on her.
    if (other.tag() != "vexa") {
        return;
    }
    // Blind for 30 s from this report on: her own pepper state (hitByPepper, the reaction, the
    // close sensor, blindTimer).
    require<EnemyAIVexa>(*this, "vexa", vexa).pepperSprayHit();
    setActiveIfAny(VexaClosetrigger, true);
}

void PepperSprayHit::registerType(engine::World& world) {
    world.types()
        .add<PepperSprayHit>("PepperSprayHit")
        .field("vexa", &PepperSprayHit::vexa)
        .expects<EnemyAIVexa>()
        .field("spider", &PepperSprayHit::spider)
        .field("VexaClosetrigger", &PepperSprayHit::VexaClosetrigger);
}

} // namespace game

/*
 * Decides whether the car may start and plays the result. `startCar` asks `ready`; on success it
 * starts `startEngine` as a sequence and swaps the start button for one drive button, otherwise it
 * shows one of two hints. `update` takes the hint away again through `textTimerOnOff` and
 * `textTimer`.
 */
#include "game/daycycle/checkTheCar.h"

#include "engine/core/World.h"
#include "game/common/HintTimer.h"
#include "game/common/Require.h"
#include "game/enemies/EnemyAIVexa.h"

namespace game {

// The screw count is a float compared for equality, which is exact for small whole numbers: 5
// fails, and so does 7.
bool checkTheCar::ready() const {
    return batteryOK && topplockOK && sparkplugOK && fuelOK && playerHaveCarKey &&
           topplocksskruvar == kScrewsNeeded;
}

void checkTheCar::startCar() {
    if (ready()) {
        startButton->setActive(false);
        startSequence(startEngine());
        // The first start, and every start after a front hit, backs out of the garage.
        const bool forward = !reverseOK && forwardOK;
        // The two buttons get opposite states. `forwardOK` alone gives forward; both flags true,
        // or both false, give reverse.
        reverseButton->setActive(!forward);
        forwardButton->setActive(forward);
        return;
    }
    // The test of `ready` without the key. With five screws and no key the general text shows, not
    // the key text.
    const bool onlyKeyMissing =
        batteryOK && topplockOK && sparkplugOK && fuelOK && topplocksskruvar == kScrewsNeeded;
    textTimer = 0;
    (onlyKeyMissing ? needCarKeyText : canNotStartCarText)->setActive(true);
    textTimerOnOff = true;
}

engine::Sequence checkTheCar::startEngine() {
    engineOn = true;
    engineStartSound->setActive(true);
    // Set before the wait, so the enemy is told 0.6 s ahead of the running sound.
    require<EnemyAIVexa>(*this, "vexa", vexa).playerStartCar = true;
    co_await engine::waitSeconds(kEngineOnDelay);
    engineOnSound->setActive(true);
}

void checkTheCar::update() {
    // Both texts go off together, because the timer does not record which one was shown.
    if (tickHintTimer(textTimerOnOff, textTimer, world().time().dt(), kHintSeconds)) {
        canNotStartCarText->setActive(false);
        needCarKeyText->setActive(false);
    }
}

void checkTheCar::registerType(engine::World& world) {
    world.types()
        .add<checkTheCar>("checkTheCar")
        .field("vexa", &checkTheCar::vexa)
        .expects<EnemyAIVexa>()
        .field("batteryOK", &checkTheCar::batteryOK)
        .field("topplockOK", &checkTheCar::topplockOK)
        .field("sparkplugOK", &checkTheCar::sparkplugOK)
        .field("fuelOK", &checkTheCar::fuelOK)
        .field("playerHaveCarKey", &checkTheCar::playerHaveCarKey)
        .field("topplocksskruvar", &checkTheCar::topplocksskruvar)
        .field("startButton", &checkTheCar::startButton)
        .field("forwardButton", &checkTheCar::forwardButton)
        .field("reverseButton", &checkTheCar::reverseButton)
        .field("forwardOK", &checkTheCar::forwardOK)
        .field("reverseOK", &checkTheCar::reverseOK)
        .field("engineOn", &checkTheCar::engineOn)
        .field("engineStartSound", &checkTheCar::engineStartSound)
        .field("engineOnSound", &checkTheCar::engineOnSound)
        .field("canNotStartCarText", &checkTheCar::canNotStartCarText)
        .field("needCarKeyText", &checkTheCar::needCarKeyText)
        .field("textTimerOnOff", &checkTheCar::textTimerOnOff)
        .field("textTimer", &checkTheCar::textTimer)
        .field("carMoving", &checkTheCar::carMoving)
        .method("startCar", &checkTheCar::startCar)
        .method("startEngine", &checkTheCar::startEngine);
}

} // namespace game

/*
 * Runs three separate blood overlays, each with its own image, object and flag. A call sets the
 * alpha to full and starts a timed sequence that shows the object and, after the hold, raises the
 * flag. From then on the per-frame update fades that overlay until it is faint, hides it and
 * clears the flag. As they share no state, several can show at once.
 */
#include "game/player/playerInBeartrap.h"

#include "engine/core/World.h"
#include "engine/ui/Image.h"

namespace game {

void playerInBeartrap::playerStuck() {
    startSequence(StuckBloodRoutine());
    // Needed each time, because the last fade left the image at a low alpha.
    bloodScreen->setAlpha(1);
}

void playerInBeartrap::playerHit() {
    startSequence(HitBloodRoutine());
    // Full alpha is set now, though HitBloodRoutine activates the object only 0.8 s later.
    bloodScreenHit->setAlpha(1);
}

void playerInBeartrap::playerBiten() {
    startSequence(BitenBloodRoutine());
    bloodScreenBiten->setAlpha(1);
}

engine::Sequence playerInBeartrap::StuckBloodRoutine() {
    bloodScreenTexture->setActive(true);
    co_await engine::waitSeconds(kHold);
    bloodON = true;
}

engine::Sequence playerInBeartrap::HitBloodRoutine() {
    co_await engine::waitSeconds(kHitDelay);
    bloodScreenHitTexture->setActive(true);
    co_await engine::waitSeconds(kHold);
    bloodHitON = true;
}

engine::Sequence playerInBeartrap::BitenBloodRoutine() {
    bloodScreenBitenTexture->setActive(true);
    co_await engine::waitSeconds(kHold);
    bloodBitenON = true;
}

void playerInBeartrap::fade(bool& on, engine::Image& image, engine::GameObject& shown) {
    // Restarted from wherever it got to in every frame, so the alpha falls off exponentially.
    image.crossFadeAlpha(0, kFadeSeconds);
    if (image.alpha() < kGoneBelow) {
        on = false;
        shown.setActive(false);
    }
}

void playerInBeartrap::update() {
    if (bloodON) {
        fade(bloodON, *bloodScreen, *bloodScreenTexture);
    }
    if (bloodHitON) {
        fade(bloodHitON, *bloodScreenHit, *bloodScreenHitTexture);
    }
    if (bloodBitenON) {
        fade(bloodBitenON, *bloodScreenBiten, *bloodScreenBitenTexture);
    }
}

void playerInBeartrap::registerType(engine::World& world) {
    world.types()
        .add<playerInBeartrap>("playerInBeartrap")
        .field("bloodScreen", &playerInBeartrap::bloodScreen)
        .field("bloodScreenTexture", &playerInBeartrap::bloodScreenTexture)
        .field("bloodON", &playerInBeartrap::bloodON)
        .field("bloodScreenHit", &playerInBeartrap::bloodScreenHit)
        .field("bloodScreenHitTexture", &playerInBeartrap::bloodScreenHitTexture)
        .field("bloodHitON", &playerInBeartrap::bloodHitON)
        .field("bloodScreenBiten", &playerInBeartrap::bloodScreenBiten)
        .field("bloodScreenBitenTexture", &playerInBeartrap::bloodScreenBitenTexture)
        .field("bloodBitenON", &playerInBeartrap::bloodBitenON)
        .method("playerStuck", &playerInBeartrap::playerStuck)
        .method("playerHit", &playerInBeartrap::playerHit)
        .method("playerBiten", &playerInBeartrap::playerBiten)
        .method("stuckTimer", &playerInBeartrap::stuckTimer)
        .method("StuckBloodRoutine", &playerInBeartrap::StuckBloodRoutine)
        .method("HitBloodRoutine", &playerInBeartrap::HitBloodRoutine)
        .method("BitenBloodRoutine", &playerInBeartrap::BitenBloodRoutine);
}

} // namespace game

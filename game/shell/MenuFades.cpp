/*
 * Runs the menu's image fades as sequences that step once a frame. fadeImage is the shared loop;
 * fadeText and fadeText1 wrap it with their own direction, limit and follow-up. checkIfEnabled
 * starts no fade itself: it raises scriptReady on the play button's fadeText, whose update lowers
 * the flag and starts StartFade.
 */
#include "game/shell/MenuFades.h"

#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "game/common/Require.h"

namespace game {

engine::Sequence fadeImage(const engine::Component& host, engine::Handle<engine::Image> image,
                           const float* speed, float from, float to, float limit) {
    // The speed lives on the host, which outlives the fade: its sequences end with it.
    engine::World& world = host.world();
    // The parameter starts at 0, so the first alpha written is exactly `from`. With speed 1,
    // frames of 0.125 s and limit 0.5 the loop writes at 0, 0.125, 0.25 and 0.375, then stops at
    // 0.5; a 0 to 1 fade therefore ends at alpha 0.375.
    float t = 0;
    while (t < limit) {
        // The handle is resolved again in each pass because the image may have gone while the
        // sequence was suspended.
        engine::Image* i = image.get();
        if (!i) {
            missingComponent(host, "text", nullptr, "Image");
        }
        i->color.a = from + (to - from) * t;
        co_await engine::nextFrame();
        t += static_cast<float>(world.time().dt()) * *speed;
    }
}

// ---- fadeText -----------------------------------------------------------------------------------

void fadeText::start() {
    startSequence(startRoutine());
}

void fadeText::update() {
    if (scriptReady) {
        // Lowered before the fade starts, so one request gives one fade and a request made later
        // is seen as new.
        scriptReady = false;
        startSequence(StartFade());
    }
}

void fadeText::showButtons() {
    for (auto [field, button] :
         {std::pair{"helpButton", helpButton}, std::pair{"quitButton", quitButton},
          std::pair{"moreGamesButton", moreGamesButton}}) {
        if (!button) {
            missingComponent(*this, field, nullptr, "GameObject");
        }
        button->setActive(true);
    }
}

engine::Sequence fadeText::startRoutine() {
    // Members are reached through this handle after each wait, not through `this`.
    const engine::Handle<fadeText> self = handleAs<fadeText>();
    co_await fadeImage(*this, text, &fadeTextSpeed, 0, 1, kLimit);
    fadeText& me = *self;
    requireBeside<engine::Image>(me).sprite = me.buttonEffect;
    // The buttons appear while the flash sprite is still on; the normal sprite comes back 0.05 s
    // later.
    me.showButtons();
    co_await engine::waitSeconds(0.05);
    requireBeside<engine::Image>(*self).sprite = self->playButton;
}

engine::Sequence fadeText::StartFade() {
    const engine::Handle<fadeText> self = handleAs<fadeText>();
    // The same fade as at the start, but without the sprite flash.
    co_await fadeImage(*this, text, &fadeTextSpeed, 0, 1, kLimit);
    self->showButtons();
    co_await engine::waitSeconds(0.1);
}

void fadeText::registerType(engine::World& world) {
    using F = fadeText;
    world.types()
        .add<F>("fadeText")
        .field("text", &F::text)
        .field("fadeTextSpeed", &F::fadeTextSpeed)
        .field("helpButton", &F::helpButton)
        .field("quitButton", &F::quitButton)
        .field("moreGamesButton", &F::moreGamesButton)
        .field("buttonEffect", &F::buttonEffect)
        .field("playButton", &F::playButton)
        .field("scriptReady", &F::scriptReady);
}

// ---- fadeText1 ----------------------------------------------------------------------------------

void fadeText1::start() {
    startSequence(startRoutine());
}

engine::Sequence fadeText1::startRoutine() {
    co_await engine::waitSeconds(kDelay);
    co_await fadeImage(*this, text, &fadeTextSpeed, 1, 0, kLimit);
}

void fadeText1::registerType(engine::World& world) {
    world.types()
        .add<fadeText1>("fadeText1")
        .field("text", &fadeText1::text)
        .field("fadeTextSpeed", &fadeText1::fadeTextSpeed);
}

// ---- checkIfEnabled -----------------------------------------------------------------------------

void checkIfEnabled::update() {
    if (!Menu) {
        missingComponent(*this, "Menu", nullptr, "GameObject");
    }
    if (Menu->activeInHierarchy()) {
        require<fadeText>(*this, "playButton", playButton).scriptReady = true;
    }
}

void checkIfEnabled::registerType(engine::World& world) {
    world.types()
        .add<checkIfEnabled>("checkIfEnabled")
        .field("Menu", &checkIfEnabled::Menu)
        .field("playButton", &checkIfEnabled::playButton)
        .expects<fadeText>();
}

} // namespace game

/*
 * Counts down hints that other code has shown and hides them again. The first two share
 * `tickHintTimer`, which works on the component's own flag and timer and tells when to hide;
 * `TextInactivate` keeps its own countdown because it also moves, and `DestroyText` waits once and
 * removes its object.
 */
#include "game/shell/HintTexts.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "game/common/HintTimer.h"

namespace game {

void VexaGoneText::update() {
    if (!textOnOff) {
        return;
    }
    // Enabled before the tick, so that on the last frame the switch-off below wins.
    text->setEnabled(true);
    if (tickHintTimer(textOnOff, timer, world().time().dt(), kShowSeconds)) {
        text->setEnabled(false);
    }
}

void VexaGoneText::registerType(engine::World& world) {
    world.types()
        .add<VexaGoneText>("VexaGoneText")
        .field("textOnOff", &VexaGoneText::textOnOff)
        .field("timer", &VexaGoneText::timer)
        .field("text", &VexaGoneText::text);
}

void remoteTextScript::update() {
    if (tickHintTimer(textTimerOnOff, textTimer, world().time().dt(), kShowSeconds)) {
        needToGetCloserText->setActive(false);
    }
}

void remoteTextScript::registerType(engine::World& world) {
    world.types()
        .add<remoteTextScript>("remoteTextScript")
        .field("needToGetCloserText", &remoteTextScript::needToGetCloserText)
        .field("textTimerOnOff", &remoteTextScript::textTimerOnOff)
        .field("textTimer", &remoteTextScript::textTimer);
}

namespace {

void setLocalHeight(engine::Transform& t, float y) {
    engine::Vec3 p = t.localPosition();
    p.y = y;
    t.setLocalPosition(p);
}

} // namespace

void TextInactivate::start() {
    setLocalHeight(transform(), startHeight());
    travelDown = true;
}

void TextInactivate::update() {
    if (travelDown) {
        timer -= world().time().dt();
        // At 60 frames a second the 3 s make about 180 steps, a drop of about 0.18.
        setLocalHeight(transform(), transform().localPosition().y - kStepPerFrame);
    }
    if (timer < 0) {
        // Everything is made ready for the next showing here, as `start` will not run again. With
        // the timer back above 0 this block rests until `travelDown` is set anew.
        timer = kShowSeconds;
        travelDown = false;
        setLocalHeight(transform(), startHeight());
        gameObject().setActive(false);
    }
}

void TextInactivate::registerType(engine::World& world) {
    world.types()
        .add<TextInactivate>("TextInactivate")
        .field("travelDown", &TextInactivate::travelDown)
        .field("timer", &TextInactivate::timer);
}

void TextInactive2::registerType(engine::World& world) {
    // The members belong to the base class, so their plain addresses are pointers to
    // `TextInactivate` members; the casts make them match the type being registered.
    world.types()
        .add<TextInactive2>("TextInactive2")
        .field("travelDown", static_cast<bool TextInactive2::*>(&TextInactive2::travelDown))
        .field("timer", static_cast<float TextInactive2::*>(&TextInactive2::timer));
}

void DestroyText::start() {
    startSequence(destroyLater());
}

engine::Sequence DestroyText::destroyLater() {
    co_await engine::waitSeconds(kLifeSeconds);
    world().destroy(gameObject());
}

void DestroyText::registerType(engine::World& world) {
    world.types().add<DestroyText>("DestroyText");
}

} // namespace game

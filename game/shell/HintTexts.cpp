#include "game/shell/HintTexts.h"

#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "game/common/HintTimer.h"

namespace game {

void VexaGoneText::update() {
    if (!textOnOff) {
        return;
    }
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

} // namespace game

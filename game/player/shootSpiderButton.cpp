/*
 * Shuts the spider's hatch when its button is hit and settles what becomes of the spider. The
 * shotgun calls closeSpiderlucka and an arrow enters the trigger; both end in hit, which reads the
 * spider's state to choose the outcome. buttonShot is the latch: it is set only together with the
 * closing of the hatch, so a hit that changes nothing can be repeated.
 */
#include "game/player/shootSpiderButton.h"

#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "game/common/Require.h"
#include "game/enemies/Spider.h"

namespace game {

void shootSpiderButton::closeSpiderlucka() {
    hit(false);
}

void shootSpiderButton::onTriggerEnter(engine::Collider& other) {
    // Other colliders entering the trigger are ignored; only the "arrow" tag counts as a hit.
    if (other.gameObject().tag() == "arrow") {
        hit(true);
    }
}

void shootSpiderButton::hit(bool byArrow) {
    if (buttonShot) {
        return;
    }
    spiderControll& s = require<spiderControll>(*this, "spider", spider);
    // The nest is tested before the bite, so a spider marked as in its nest is shut in whatever
    // SpiderBitePlayer says.
    if (s.spiderInNest) {
        shutHatch();
        // The hatch object is not in this list, so its closing clip and sound are not cut off when
        // the rest is switched off.
        for (const Object* o : {&spider, &spiderTrigger1, &spiderTrigger2, &leaveTrigger, &foodPos,
                                &spiderNestpos, &shootbutton}) {
            (*o)->setActive(false);
        }
        return;
    }
    if (s.SpiderBitePlayer) {
        return;
    }
    shutHatch();
    // These are local positions, so they hold only as long as the two markers keep their parents.
    spiderNestpos->transform().setLocalPosition(kNestBehindHatch);
    spiderStartpos->transform().setLocalPosition(kStartBehindHatch);
    s.huntPlayer = true;
    s.foodTime = false;
    spiderTrigger1->setActive(false);
    spiderTrigger2->setActive(false);
    // The shotgun leaves this trigger as it was; only an arrow switches it off.
    if (byArrow) {
        leaveTrigger->setActive(false);
    }
}

void shootSpiderButton::shutHatch() {
    // Set before the clip and the sound, and from here on hit returns at its first test.
    buttonShot = true;
    require<engine::Animation>(*this, "luckaAnim", luckaAnim).play("SpiderLuckaClose");
    require<engine::AudioSource>(*this, "luckaAnim", luckaAnim).playOneShot(luckaFaller);
}

void shootSpiderButton::registerType(engine::World& world) {
    using B = shootSpiderButton;
    world.types()
        .add<B>("shootSpiderButton")
        .field("buttonShot", &B::buttonShot)
        .field("luckaAnim", &B::luckaAnim)
        .expects<engine::Animation>()
        .field("spider", &B::spider)
        .field("spiderTrigger1", &B::spiderTrigger1)
        .field("spiderTrigger2", &B::spiderTrigger2)
        .field("leaveTrigger", &B::leaveTrigger)
        .field("shootbutton", &B::shootbutton)
        .field("foodPos", &B::foodPos)
        .field("spiderNestpos", &B::spiderNestpos)
        .field("spiderStartpos", &B::spiderStartpos)
        .field("luckaFaller", &B::luckaFaller)
        .method("closeSpiderlucka", &B::closeSpiderlucka);
}

} // namespace game

#include "game/player/shootSpiderButton.h"

#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "game/common/Peers.h"
#include "game/common/Require.h"

namespace game {

namespace {

bool spiderFlag(const shootSpiderButton& b, std::string_view member) {
    const engine::Json v = peers::get(b, "spider", *b.spider, "spiderControll", member, false);
    return v.is_boolean() && v.get<bool>();
}

} // namespace

void shootSpiderButton::closeSpiderlucka() {
    hit(false);
}

void shootSpiderButton::onTriggerEnter(engine::Collider& other) {
    if (other.gameObject().tag() == "arrow") {
        hit(true);
    }
}

void shootSpiderButton::hit(bool byArrow) {
    if (buttonShot) {
        return;
    }
    if (spiderFlag(*this, "spiderInNest")) {
        shutHatch();
        for (const Object* o : {&spider, &spiderTrigger1, &spiderTrigger2, &leaveTrigger, &foodPos,
                                &spiderNestpos, &shootbutton}) {
            (*o)->setActive(false);
        }
        return;
    }
    if (spiderFlag(*this, "SpiderBitePlayer")) {
        return;
    }
    shutHatch();
    spiderNestpos->transform().setLocalPosition(kNestBehindHatch);
    spiderStartpos->transform().setLocalPosition(kStartBehindHatch);
    peers::set(*this, "spider", *spider, "spiderControll", "huntPlayer", true);
    peers::set(*this, "spider", *spider, "spiderControll", "foodTime", false);
    spiderTrigger1->setActive(false);
    spiderTrigger2->setActive(false);
    if (byArrow) {
        leaveTrigger->setActive(false);
    }
}

void shootSpiderButton::shutHatch() {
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

/*
 * Two components that poll state in update() and respond to it once or continuously. The first
 * waits for the pull clip on its own object and then runs a timed sequence that ends by destroying
 * that object. The second places two pictures from a pair of flags on every update, and retags a
 * door the first time both of its plank flags are set.
 */
#include "game/player/UseCompanions.h"

#include "engine/anim/Animation.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "game/common/DoorTags.h"
#include "game/common/ItemClips.h"
#include "game/common/ItemTags.h"
#include "game/common/Require.h"

namespace game {

namespace c = itemclips;

void sprintScript::update() {
    if (sprintGone || !requireBeside<engine::Animation>(*this).isPlaying(c::kBoltPulled)) {
        return;
    }
    // Set before the sequence starts, because the clip may still be playing at the next update and
    // would start a second drop.
    sprintGone = true;
    startSequence(dropBolt());
}

// Counted from the update that saw the clip: physics takes the bolt and the sparkle goes after 1
// s, and the object is destroyed 5 s later, at 6 s. Destruction comes last, as the sequence uses
// the object up to then.
engine::Sequence sprintScript::dropBolt() {
    co_await engine::waitSeconds(kFallDelay);
    requireBeside<engine::Rigidbody>(*this).setKinematic(false);
    sparcle1->setActive(false);
    co_await engine::waitSeconds(kGoneDelay);
    world().destroy(gameObject());
}

void sprintScript::registerType(engine::World& world) {
    world.types()
        .add<sprintScript>("sprintScript")
        .field("sparcle1", &sprintScript::sparcle1)
        .field("sprintGone", &sprintScript::sprintGone);
}

namespace {
void setX(engine::GameObject& o, float x) {
    engine::Vec3 p = o.transform().position();
    p.x = x;
    o.transform().setPosition(p);
}
} // namespace

void haveObjects::update() {
    // With both flags the pictures sit side by side at 0.44 and 0.56; with one or none, both go to
    // 0.5. Since this runs on each update, clearing a flag moves them back.
    const bool both = handleOK && ironKlumpOK;
    setX(*ironKlumpBild, both ? kPairedIronX : kAloneX);
    setX(*handleBild, both ? kPairedHandleX : kAloneX);
    if (brakedPlanka1 && brakedPlanka2) {
        doorTag();
    }
}

// Update calls this for as long as both planks are broken, and it is also registered as a method,
// so the flag makes repeated calls harmless.
void haveObjects::doorTag() {
    if (plankaDoorTag) {
        return;
    }
    plankaDoorTag = true;
    plankaDoorHolder->setTag(std::string(doortags::kOldClosed));
    crowbarBild->setActive(false);
}

void haveObjects::registerType(engine::World& world) {
    world.types()
        .add<haveObjects>("haveObjects")
        .field("handleOK", &haveObjects::handleOK)
        .field("ironKlumpOK", &haveObjects::ironKlumpOK)
        .field("brakedPlanka1", &haveObjects::brakedPlanka1)
        .field("brakedPlanka2", &haveObjects::brakedPlanka2)
        .field("playerStandOnPlatta", &haveObjects::playerStandOnPlatta)
        .field("handleBild", &haveObjects::handleBild)
        .field("ironKlumpBild", &haveObjects::ironKlumpBild)
        .field("plankaDoorHolder", &haveObjects::plankaDoorHolder)
        .field("crowbarBild", &haveObjects::crowbarBild)
        .field("plankaDoorTag", &haveObjects::plankaDoorTag)
        .method("doorTag", &haveObjects::doorTag);
}

} // namespace game

#include "game/daycycle/triggerCloseGarderobdoor.h"

#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "game/common/Require.h"
#include "game/common/SceneRefs.h"
#include "game/enemies/AIfollow.h"
#include "game/player/FPSControllerNEW.h"

namespace game {

namespace {

constexpr const char* kTagV = "garderobDoorV";
constexpr const char* kTagH = "garderobDoorH";

// Tells the chasing figure whether the player hides here; the scene may leave `nos` empty.
void tellChaser(const engine::Component& owner, const engine::Handle<engine::GameObject>& nos,
                bool hiding) {
    if (AIfollow* follower = requireIfSet<AIfollow>(owner, "nos", nos)) {
        follower->playerHiding = hiding;
    }
}

void setTag(const engine::Handle<engine::GameObject>& door, const char* tag) {
    if (engine::GameObject* d = door.get()) {
        d->setTag(tag);
    }
}

} // namespace

void triggerCloseGarderobdoor::onTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().compareTag("Player")) {
        return;
    }
    setActiveIfAny(doorButton, true);
    require<engine::Animation>(*this, "doorV", doorV).play(kGardeCloseV);
    require<engine::Animation>(*this, "doorH", doorH).play(kGardeCloseH);
    require<IfgarderobDoorOpens>(*this, "doorV", doorV).doorsClosed = true;
    require<IfHgarderobDoorOpens>(*this, "doorH", doorH).doorsClosed = true;
    auto& controller = require<FPSControllerNEW>(*this, "player", player);
    controller.sidestepSpeed = kInsideSpeed;
    controller.forwardSpeed = kInsideSpeed;
    tellChaser(*this, nos, true);
    setTag(doorV, kTagV);
    setTag(doorH, kTagH);
    engine::playClipAtPoint(world(), gardeDoorsClose, transform().position());
}

void triggerCloseGarderobdoor::openForNewDay() {
    engine::GameObject& v = *doorV;
    engine::GameObject& h = *doorH;
    if (!v.compareTag(kTagV) && !h.compareTag(kTagH)) {
        return; // nobody was shut in: the doors stand as the player left them
    }
    // Cleared first, so that the open clips below are not taken for the player's coming out.
    require<IfgarderobDoorOpens>(*this, "doorV", doorV).doorsClosed = false;
    require<IfHgarderobDoorOpens>(*this, "doorH", doorH).doorsClosed = false;
    require<engine::Animation>(*this, "doorV", doorV).play(kGardeOpenV);
    require<engine::Animation>(*this, "doorH", doorH).play(kGardeOpenH);
    setTag(doorV, "Untagged");
    setTag(doorH, "Untagged");
    tellChaser(*this, nos, false);
    setActiveIfAny(doorButton, false);
}

void garderobDoor::watchOpening(bool isDoorV) {
    auto& own = requireBeside<engine::Animation>(*this);
    if (!doorsClosed || !own.isPlaying(isDoorV ? kGardeOpenV : kGardeOpenH)) {
        return;
    }
    if (isDoorV) {
        // Cleared before the other door starts, so that door's own check sees its flag still set
        // and opens the hiding a second time, as the first door did.
        doorsClosed = false;
        auto& self = static_cast<IfgarderobDoorOpens&>(*this);
        require<engine::Animation>(*this, "gardeDoorH", self.gardeDoorH).play(kGardeOpenH);
    } else {
        auto& self = static_cast<IfHgarderobDoorOpens&>(*this);
        require<engine::Animation>(*this, "gardeDoorV", self.gardeDoorV).play(kGardeOpenV);
        doorsClosed = false;
    }
    setTag(doorV, "Untagged");
    setTag(doorH, "Untagged");
    tellChaser(*this, nos, false);
    auto& controller = require<FPSControllerNEW>(*this, "player", player);
    controller.sidestepSpeed = kSidestepAfter;
    controller.forwardSpeed = kForwardAfter;
    setActiveIfAny(doorButton, false);
    if (isDoorV) {
        const engine::GameObject* v = doorV.get();
        engine::playClipAtPoint(world(), static_cast<IfgarderobDoorOpens&>(*this).gardeDoorsOpen,
                                v ? v->transform().position() : transform().position());
    }
}

void triggerCloseGarderobdoor::registerType(engine::World& world) {
    using T = triggerCloseGarderobdoor;
    world.types()
        .add<T>("triggerCloseGarderobdoor")
        .field("doorV", &T::doorV)
        .expects<IfgarderobDoorOpens>()
        .field("doorH", &T::doorH)
        .expects<IfHgarderobDoorOpens>()
        .field("doorButton", &T::doorButton)
        .field("nos", &T::nos)
        .expects<AIfollow>()
        .field("player", &T::player)
        .expects<FPSControllerNEW>()
        .field("gardeDoorsClose", &T::gardeDoorsClose)
        .method("openForNewDay", &T::openForNewDay);
}

namespace {

// The fields both doors share, in the order the scene data lists them after the door's own.
template <class T> engine::TypeBuilder<T>& doorFields(engine::TypeBuilder<T>& type) {
    using Object = garderobDoor::Object;
    return type.template field<Object>("doorButton", &T::doorButton)
        .template field<Object>("nos", &T::nos)
        .template expects<AIfollow>()
        .template field<Object>("doorV", &T::doorV)
        .template field<Object>("doorH", &T::doorH)
        .template field<bool>("doorsClosed", &T::doorsClosed)
        .template field<Object>("player", &T::player)
        .template expects<FPSControllerNEW>();
}

} // namespace

void IfgarderobDoorOpens::registerType(engine::World& world) {
    using T = IfgarderobDoorOpens;
    // By value: the builder add() returns ends with this statement, and a reference kept to it
    // (what each step returns) would dangle. A copy is only a handle on the registration.
    auto type = world.types()
                    .add<T>("IfgarderobDoorOpens")
                    .field("gardeDoorH", &T::gardeDoorH)
                    .expects<engine::Animation>();
    doorFields(type).field("gardeDoorsOpen", &T::gardeDoorsOpen);
}

void IfHgarderobDoorOpens::registerType(engine::World& world) {
    using T = IfHgarderobDoorOpens;
    auto type = world.types()
                    .add<T>("IfHgarderobDoorOpens")
                    .field("gardeDoorV", &T::gardeDoorV)
                    .expects<engine::Animation>();
    doorFields(type);
}

} // namespace game

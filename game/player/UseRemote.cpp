/*
 * Handles the press of a remote button against a lock that opens only from close by. The trigger
 * volume keeps a flag for whether the player is inside, and the button's listener reads that flag
 * at the moment of the press. Opening is a one-way step recorded in doorUnlocked, which also
 * silences the hint afterwards.
 */
#include "game/player/UseRemote.h"

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "game/common/DoorTags.h"
#include "game/common/Require.h"
#include "game/house/soundEffects.h"
#include "game/shell/HintTexts.h"

namespace game {

// The listener captures this component, so the press acts on the references and the unlocked state
// held here.
void UseRemote::start() {
    require<engine::Button>(*this, "btn1", btn1).addListener([this] { PressRemote(); });
}

void UseRemote::PressRemote() {
    const bool near = require<remoteLocktrigger>(*this, "doorLock", doorLock).playerNearDoorLock;
    // Three outcomes: near and locked opens the lock, away and locked shows the hint, and once
    // unlocked neither branch runs and only the click below is left, wherever the player stands.
    if (near && !doorUnlocked) {
        doorUnlocked = true;
        door->setTag(std::string(doortags::kSmallClosed));
        doorLockOpen->setActive(true);
        doorLockClosed->setActive(false);
        doorLockCollider->setActive(false);
        lockSound->setActive(true);
        require<engine::MeshRenderer>(*this, "lamp", lamp).color = {0, 1, 0, 1};
    } else if (!near && !doorUnlocked) {
        needToGetCloserText->setActive(true);
        auto& hint = require<remoteTextScript>(*this, "remoteTextHolder", remoteTextHolder);
        // This is the hint component's timer, not the field of the same name here. Setting it to
        // zero gives a repeated press the full display time again.
        hint.textTimer = 0;
        hint.textTimerOnOff = true;
    }
    require<soundEffects>(*this, "soundHolder", soundHolder).clickRemote();
}

void UseRemote::registerType(engine::World& world) {
    using U = UseRemote;
    // Each expects clause belongs to the field just before it. It names the component wanted on a
    // plain object handle such as doorLock; lamp and btn1 need none, as their handle types already
    // say it.
    world.types()
        .add<U>("UseRemote")
        .field("doorLock", &U::doorLock)
        .expects<remoteLocktrigger>()
        .field("lamp", &U::lamp)
        .field("doorLockCollider", &U::doorLockCollider)
        .field("lockSound", &U::lockSound)
        .field("door", &U::door)
        .field("doorLockOpen", &U::doorLockOpen)
        .field("doorLockClosed", &U::doorLockClosed)
        .field("soundHolder", &U::soundHolder)
        .expects<soundEffects>()
        .field("needToGetCloserText", &U::needToGetCloserText)
        .field("remoteTextHolder", &U::remoteTextHolder)
        .expects<remoteTextScript>()
        .field("doorUnlocked", &U::doorUnlocked)
        .field("btn1", &U::btn1)
        .field("textTimerOnOff", &U::textTimerOnOff)
        .field("textTimer", &U::textTimer)
        .method("PressRemote", &U::PressRemote);
}

// Other colliders are ignored by tag, so an enemy or a thrown object passing through does not
// change the flag.
void remoteLocktrigger::onTriggerEnter(engine::Collider& other) {
    if (other.gameObject().tag() == "Player") {
        playerNearDoorLock = true;
    }
}

void remoteLocktrigger::onTriggerExit(engine::Collider& other) {
    if (other.gameObject().tag() == "Player") {
        playerNearDoorLock = false;
    }
}

void remoteLocktrigger::registerType(engine::World& world) {
    world.types()
        .add<remoteLocktrigger>("remoteLocktrigger")
        .field("playerNearDoorLock", &remoteLocktrigger::playerNearDoorLock);
}

} // namespace game

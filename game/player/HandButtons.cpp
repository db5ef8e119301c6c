#include "game/player/HandButtons.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "game/common/Require.h"
#include "game/player/InventoryController.h"
#include "game/player/PickUp.h"

namespace game {

void SeeObjects::PickUpButton() {
    world().log().debug("Testing New Click");
    require<PickUp>(*this, "handHolder", handHolder).pickUp = true;
}

void SeeObjects::registerType(engine::World& world) {
    world.types()
        .add<SeeObjects>("SeeObjects")
        .field("handHolder", &SeeObjects::handHolder)
        .expects<PickUp>()
        .method("PickUpButton", &SeeObjects::PickUpButton);
}

void dropObjects::start() {
    btn1->addListener([this] { DropHeldItem(); });
}

void dropObjects::DropHeldItem() {
    auto& inventory = require<InventoryController>(*this, "gameController", gameController);
    inventory.CheckInventory();
    inventory.NoObjectText();
}

void dropObjects::registerType(engine::World& world) {
    world.types()
        .add<dropObjects>("dropObjects")
        .field("gameController", &dropObjects::gameController)
        .expects<InventoryController>()
        .field("btn1", &dropObjects::btn1)
        .method("DropHeldItem", &dropObjects::DropHeldItem);
}

void handObjectMoves::start() {
    followOffset = transform().position() - goFollow->transform().position();
}

// After the look and the walk have moved the followed object this frame, so the hands never
// trail it by a frame.
void handObjectMoves::lateUpdate() {
    const engine::Transform& followed = goFollow->transform();
    transform().setPosition(followed.position() + followOffset);
    // The factor is a share of the way, so it stops at the followed rotation.
    const float share = std::clamp(speed * world().time().dt(), 0.0f, 1.0f);
    transform().setRotation(glm::slerp(transform().rotation(), followed.rotation(), share));
}

void handObjectMoves::registerType(engine::World& world) {
    world.types()
        .add<handObjectMoves>("handObjectMoves")
        .field("goFollow", &handObjectMoves::goFollow)
        .field("speed", &handObjectMoves::speed);
}

} // namespace game

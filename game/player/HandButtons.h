#pragma once
// The small parts around the hands: the pick-up button's press, the drop button, and the hand
// objects that follow the look with a lag.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Button;
class World;
} // namespace engine

namespace game {

// Bound to the pick-up button in the scene data: the press waits in the look ray.
class SeeObjects : public engine::Component {
public:
    engine::Handle<engine::GameObject> handHolder; // carries PickUp

    void PickUpButton();

    static void registerType(engine::World& world);
};

// The drop button lets go of the held item.
class dropObjects : public engine::Component {
public:
    engine::Handle<engine::GameObject> gameController; // carries InventoryController
    engine::Handle<engine::Button> btn1;

    void start() override;
    void DropHeldItem();

    static void registerType(engine::World& world);
};

// Keeps its object at a fixed world offset from `goFollow` and turns after it with a lag.
class handObjectMoves : public engine::Component {
public:
    engine::Handle<engine::GameObject> goFollow;
    float speed = 3; // the turning factor per second

    void start() override;
    void lateUpdate() override;

    static void registerType(engine::World& world);

private:
    engine::Vec3 followOffset{0, 0, 0};
};

} // namespace game

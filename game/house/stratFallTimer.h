#pragma once
// A fall-zone volume: the player who walks in has their air time counted, so the next long fall
// kills, and the ambience turns from the house to the falling wind.
#include "engine/core/Component.h"

namespace engine {
class World;
}

namespace game {

class stratFallTimer : public engine::Component {
public:
    engine::Handle<engine::GameObject> player; // carries FPSControllerNEW
    engine::Handle<engine::GameObject> Sound1; // ambience faded down
    engine::Handle<engine::GameObject> Sound2; // ambience faded up

    void onTriggerEnter(engine::Collider& other) override;

    static void registerType(engine::World& world);
};

} // namespace game

#pragma once
// The car's sensor that knocks the enemy out when the moving car reaches her.
#include "engine/core/Component.h"

namespace engine {
class World;
}

namespace game {

class carHitVexa : public engine::Component {
public:
    bool noMoreHit = false;                  // this sensor has knocked her out: it never does again
    engine::Handle<engine::GameObject> Vexa; // "VexaParent", looked up every frame

    void update() override;
    void onTriggerEnter(engine::Collider& other) override;

    static void registerType(engine::World& world);
};

} // namespace game

#pragma once
// The teddy and its cradle. Laid in the cradle, the teddy fades away, the second figure appears,
// the enemy is put back at her start point (when she is able to walk), the new day stops
// bringing the teddy back and the second ending is chosen ("teddyInPlace" = 1). The teddy itself
// never collides with the player's capsule and comes back to the reset point when it falls out
// of the house.
#include <string>

#include "engine/core/Component.h"

namespace engine {
class MeshRenderer;
class World;
} // namespace engine

namespace game {

// On the cradle's volume.
class teddyInVagga : public engine::Component {
public:
    using Object = engine::Handle<engine::GameObject>;

    static constexpr float kFadePerSecond = 0.3f; // alpha
    static constexpr const char* kTeddyCopy = "Teddy(Clone)";
    // The engine's built-in blend of vertex colours by their alpha.
    static constexpr const char* kFadeShader = "Mobile/Transparent/Vertex Color";

    Object orlith;         // the second figure, shown when the teddy is gone
    Object teddyTexture;   // the teddy being faded
    Object gameController; // carries startNewDay
    Object vexa;           // carries EnemyAIVexa
    bool fadeDown = false;
    std::string shader1; // set at start: the transparent shader the fade needs
    engine::Handle<engine::MeshRenderer> rend;
    engine::Handle<engine::Transform> VexaStartPos;

    void start() override;
    void update() override;
    void onTriggerEnter(engine::Collider& other) override;

    static void registerType(engine::World& world);
};

// On the teddy item.
class teddyFalls : public engine::Component {
public:
    engine::Handle<engine::Transform> objectResetPos; // "ObjectResetPoint", found at start
    engine::Handle<engine::GameObject> ParentObject;  // the teddy itself
    engine::Handle<engine::Transform> player;         // "Player", found at start

    void start() override;
    void onTriggerEnter(engine::Collider& other) override;

    static void registerType(engine::World& world);

private:
    void ignorePlayer(engine::GameObject& playerObject);
};

} // namespace game

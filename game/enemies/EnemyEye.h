#pragma once
// The enemy's sight, on its eye object. Each frame it decides whether the player is seen: within
// a sight range that depends on the difficulty and on whether the player crouches or hides, first
// on the line from the eye, and inside the eye camera's view. It only ever sets or clears the
// enemy's `seePlayer`; the enemy acts on that flag in its physics step.
//
// Other writers of `seePlayer` (the enemy itself, the window passage, the crawl holes) are not
// overruled in the frames where the sight has nothing to say: the flag keeps its value when the
// line hits nothing or the player is out of range.
#include <cstdint>

#include "engine/core/Component.h"

namespace engine {
class Camera;
class World;
} // namespace engine

namespace game {

class EnemyEye : public engine::Component {
public:
    static constexpr int kDefaultIgnoredLayers = 1024; // layer 10

    // As supplied, the layers the sight line ignores; at start it is replaced by its complement,
    // the layers the line tests.
    int layerMask = kDefaultIgnoredLayers;
    // The eye point: start of the sight line, origin of the distance, and where the camera
    // looks from (an object of its own is kept there).
    engine::Handle<engine::Transform> myTransform;
    // The player; any object bearing its object's name counts as the player on the line.
    engine::Handle<engine::Transform> target;
    engine::Handle<engine::Camera> cam;      // on this object, taken at start: the field of vision
    engine::Handle<engine::GameObject> vexa; // carries EnemyAIVexa
    // Squared sight range, recomputed every frame before use (a value written elsewhere lasts
    // until the next frame).
    float seeRange = 0;
    engine::Handle<engine::GameObject> playerCrouch; // carries playerCrawl

    // The squared sight range for a "DiffData" value and the player's posture.
    static float sightRange(int difficulty, bool crouching, bool hiding);

    // What one look does to `seePlayer`.
    enum class Outcome { Unchanged, Cleared, Set };
    struct Look {
        bool lineHit = false;      // the line from the eye hit a collider
        bool hitIsTarget = false;  // ... on an object named as the target's
        float distanceSquared = 0; // eye to target
        float range = 0;           // squared sight range
        engine::Vec3 viewport{};   // the target in the eye camera's viewport
        bool inPrison = false;
        bool inHole = false;
    };
    static Outcome decide(const Look& look);
    // Strictly inside the view: 0 < x < 1, 0 < y < 1, in front of the camera.
    static bool inView(const engine::Vec3& viewport);

    void start() override;
    void update() override;

    static void registerType(engine::World& world);

private:
    uint32_t testedLayers() const { return static_cast<uint32_t>(layerMask); }
};

} // namespace game

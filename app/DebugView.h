#pragma once
// What --debug-view draws over the scene. It lives here, where the renderer, physics, navigation
// and the game are all linked, so that none of them needs to know the others: each view is a
// debug-line provider handed to the renderer, asked for its lines each frame while the view is on.
#include "engine/core/Math.h"
#include "engine/render/DebugLines.h"

namespace engine {
class Navigation;
class PhysicsWorld;
class Renderer;
class World;
} // namespace engine

namespace game {
class EnemyAIVexa;
class EnemyEye;
} // namespace game

namespace vexa {

// Static colliders green, moving ones (bodies, the character capsule) cyan, triggers yellow.
void colliderDebugLines(engine::PhysicsWorld& physics, engine::DebugLines& out);
// Each walkable triangle outlined in blue, lifted a little so it does not hide in the floor.
void navMeshDebugLines(const engine::Navigation& navigation, engine::DebugLines& out);

// The colours of the enemy's lines.
namespace enemycolors {
inline constexpr engine::Color kTarget{1, 0.2f, 1, 1};      // to what it walks to
inline constexpr engine::Color kPath{1, 0.55f, 0.1f, 1};    // the agent's path to its destination
inline constexpr engine::Color kRay{1, 1, 1, 1};            // a ray that hits nothing
inline constexpr engine::Color kRayHit{1, 0.15f, 0.15f, 1}; // a ray up to what it hits
inline constexpr engine::Color kSight{1, 0.9f, 0.3f, 1};    // the sight cone, player not seen
inline constexpr engine::Color kSeeing{1, 0.1f, 0.1f, 1};   // the sight cone while it sees
} // namespace enemycolors

// For one enemy: a line to its target and a cross there, the agent's path to its destination and
// a cross at the destination, the door ray (3 ahead) and the ground ray (5 down) up to what they
// hit, and the eye's view cone out to its sight range as the eye last worked it out (difficulty
// and the player's posture). `eye` may be null: no cone.
void enemyDebugLines(engine::World& world, const game::EnemyAIVexa& enemy,
                     const game::EnemyEye* eye, engine::DebugLines& out);

// Adds the colliders, the navigation mesh and the enemies to the renderer's debug view, each
// when its facility is there.
void addDebugViews(engine::World& world);

} // namespace vexa

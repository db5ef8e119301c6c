#pragma once
// The enemy as the player's states see it: `EnemyAIVexa` on the enemy's object, whose public
// flags they write and read, and the sight range of its eye (`EnemyEye`), written by name until
// the eye is part of the build.
namespace engine {
class GameObject;
}

namespace game {
class EnemyAIVexa;
}

namespace game::enemy {

// The enemy component on `vexa`; a missing one is a scene fault (NullReferenceError).
EnemyAIVexa& of(const engine::GameObject& vexa);

// The enemy cannot act: knocked out by an arrow, a shot, the car or the sauna, or frozen.
bool knockedOut(const EnemyAIVexa& vexa);

void setHidden(EnemyAIVexa& vexa, bool hidden);

void setSeeRange(const engine::GameObject& eye, float range);

} // namespace game::enemy

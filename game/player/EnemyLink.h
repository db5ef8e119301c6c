#pragma once
// The enemy's public flags that the player's states write and read, on the object that carries
// `EnemyAIVexa`, and the sight range of its eye (`EnemyEye`). Until the enemy is part of the
// build, writes do nothing and reads give the enemy's defaults (false, 0).
#include <string_view>

namespace engine {
class GameObject;
}

namespace game::enemy {

void set(const engine::GameObject& vexa, std::string_view flag, bool value);
void setNumber(const engine::GameObject& vexa, std::string_view field, float value);
bool flag(const engine::GameObject& vexa, std::string_view flag);

// The enemy cannot act: knocked out by an arrow, a shot, the car or the sauna, or frozen.
bool knockedOut(const engine::GameObject& vexa);

void setSeeRange(const engine::GameObject& eye, float range);

} // namespace game::enemy

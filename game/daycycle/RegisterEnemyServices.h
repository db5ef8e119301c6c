#pragma once
// The day-cycle components that the enemy calls into: the under-bed capture, the bed caught
// sounds and the car's state.
namespace engine {
class World;
}

namespace game {

void registerDaycycleEnemyServiceTypes(engine::World& world);

} // namespace game

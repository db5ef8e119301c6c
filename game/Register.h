#pragma once
// Each subsystem registers its component types; the runtime calls every one of these.
namespace engine {
class World;
}

namespace game {

void registerCommonTypes(engine::World& world);
void registerPlayerTypes(engine::World& world);
void registerEnemyTypes(engine::World& world);
void registerDaycycleTypes(engine::World& world);
void registerHouseTypes(engine::World& world);
void registerShellTypes(engine::World& world);

} // namespace game

/*
 * Registers the player's plain state components with the world's type table and holds the one
 * piece of behaviour among them, a change of the world's time scale at start. The fields bound
 * here are the values other parts read and write.
 */
#include "game/player/StateHolders.h"

#include "engine/core/World.h"
#include "engine/ui/Image.h"

namespace game {

// The scale belongs to the world's clock, not to this object: at 0.4, ten real seconds pass as
// four game seconds.
void SlowMotion::start() {
    world().time().timeScale = kTimeScale;
}

void registerStateHolderTypes(engine::World& world) {
    auto& types = world.types();
    types.add<checkMapFloor>("checkMapFloor")
        .field("playerFloor1", &checkMapFloor::playerFloor1)
        .field("playerFloor2", &checkMapFloor::playerFloor2)
        .field("playerFloor3", &checkMapFloor::playerFloor3)
        .field("haveFirstLapp", &checkMapFloor::haveFirstLapp)
        .field("havesecondLapp", &checkMapFloor::havesecondLapp)
        .field("havethirdLapp", &checkMapFloor::havethirdLapp);
    types.add<checkplayerPos>("checkplayerPos").field("player", &checkplayerPos::player);
    // This type and the next have no members, so the name is all there is to register.
    types.add<FlashlightButton>("FlashlightButton");
    types.add<PlayerHealthOwn>("PlayerHealthOwn");
    types.add<HealthBarStretch>("HealthBarStretch")
        .field("scaledWidth", &HealthBarStretch::scaledWidth)
        .field("scaledHeight", &HealthBarStretch::scaledHeight)
        .field("defaultRect", &HealthBarStretch::defaultRect)
        .field("gui", &HealthBarStretch::gui);
    types.add<SlowMotion>("SlowMotion");
}

} // namespace game

#pragma once
// Keeps its own object across scene loads and does nothing else (not to be mixed up with
// saveSensitivityData, which holds the look sensitivity).
#include "engine/core/Component.h"

namespace engine {
class World;
}

namespace game {

class SaveSensitivityData : public engine::Component {
public:
    void awake() override;
    static void registerType(engine::World& world);
};

} // namespace game

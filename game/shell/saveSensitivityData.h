#pragma once
// Keeps the look sensitivity between scenes: the options slider writes it, the look camera reads
// it every frame. Its object survives scene loads once the component has started.
#include "engine/core/Component.h"

namespace engine {
class World;
}

namespace game {

class saveSensitivityData : public engine::Component {
public:
    // Degrees per second per unit of the look axes, 10 to 600; what a stored 0 stands for.
    static constexpr float kDefaultSensitivity = 150;

    float sliderValue = kDefaultSensitivity;

    void start() override;

    static void registerType(engine::World& world);
};

} // namespace game

#pragma once
// Keeps the look sensitivity between scenes: the options slider writes it, the look camera reads
// it every frame. Its object survives scene loads once the component has started.
//
// Each scene that has sliders or a look camera holds its own copy for them to point at. Only the
// first copy of a run is kept: a later one, when its scene loads, sends its scene's readers to
// the kept copy and removes itself, so copies never pile up and every reader shares one value.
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

    void awake() override;
    void start() override;

    static void registerType(engine::World& world);

private:
    void sendReadersTo(saveSensitivityData& kept);

    bool kept_ = false;
    bool duplicate_ = false;
};

} // namespace game

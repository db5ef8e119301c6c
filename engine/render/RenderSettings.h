#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class World;

// The scene's fog and ambient light. The first active one counts; without one there is no fog
// and a dim ambient light.
class RenderSettings : public Component {
public:
    bool fog = false;
    Color fogColor{0.5f, 0.5f, 0.5f, 1};
    float fogStartDistance = 0;
    float fogEndDistance = 300;
    Color ambientLight{0.2f, 0.2f, 0.22f, 1};

    static RenderSettings* find(World& world);
};

} // namespace engine

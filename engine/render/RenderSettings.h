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
    // The one in force, made on an object "RenderSettings" of the running scene when there is
    // none, so game code can switch fog on in any scene.
    static RenderSettings& current(World& world);
};

} // namespace engine

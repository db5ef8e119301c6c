#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

enum class LightType { Directional, Point, Spot };

// A light. A directional light shines along its object's forward axis; point and spot lights
// fade out smoothly to nothing at `range`; a spot light's cone is `spotAngle` degrees across.
// Its kind is `lightType` in code and in scene data: "type" names the component there.
class Light : public Component {
public:
    std::string lightType = "point"; // "point", "directional", "spot"
    Color color{1, 1, 1, 1};
    float intensity = 1;
    float range = 10;
    float spotAngle = 30;

    // An unknown type name reads as a point light.
    LightType kind() const;
    static bool isKnownType(const std::string& name);
};

} // namespace engine

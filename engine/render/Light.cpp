/*
 * Turns a light's type name into its kind, and finds or creates the world's render settings.
 */
#include "engine/render/Light.h"

#include "engine/core/World.h"
#include "engine/render/RenderSettings.h"

namespace engine {

LightType Light::kind() const {
    if (lightType == "directional") {
        return LightType::Directional;
    }
    if (lightType == "spot") {
        return LightType::Spot;
    }
    return LightType::Point;
}

// Names match exactly, so "Spot" is unknown here while kind() reads it as a point light.
bool Light::isKnownType(const std::string& name) {
    return name == "point" || name == "directional" || name == "spot";
}

RenderSettings* RenderSettings::find(World& world) {
    return world.live<RenderSettings>().front();
}

RenderSettings& RenderSettings::current(World& world) {
    if (RenderSettings* s = find(world)) {
        return *s;
    }
    // Adds an object to the world, where find() only looks.
    return world.createObject("RenderSettings").addComponent<RenderSettings>();
}

} // namespace engine

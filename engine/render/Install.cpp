/*
 * Tells the world which render components exist and which of their members go by a name, then
 * provides the services that work with them. registerRenderTypes fills the type registry and makes
 * sure there is a particle simulator; installRendering runs it first and then adds the renderer
 * for a window. Each service is looked up before it is added, so a repeated call keeps the one
 * already there.
 */
#include "engine/render/Install.h"

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"

namespace engine {

void registerRenderTypes(World& world) {
    TypeRegistry& types = world.types();
    // The string is the registered name and the member pointer is what it stands for, so renaming
    // a C++ member need not change the name. A member without a field() line, such as
    // MeshRenderer::combined, is not registered here.
    types.add<Camera>("Camera")
        .field("fieldOfView", &Camera::fieldOfView)
        .field("nearClipPlane", &Camera::nearClipPlane)
        .field("farClipPlane", &Camera::farClipPlane)
        .field("depth", &Camera::depth)
        .field("clearColor", &Camera::clearColor)
        .field("aspect", &Camera::aspect);
    types.add<Light>("Light")
        .field("lightType", &Light::lightType) // "type" names the component in scene files
        .field("color", &Light::color)
        .field("intensity", &Light::intensity)
        .field("range", &Light::range)
        .field("spotAngle", &Light::spotAngle);
    types.add<MeshRenderer>("MeshRenderer")
        .field("mesh", &MeshRenderer::mesh)
        .field("color", &MeshRenderer::color)
        .field("texture", &MeshRenderer::texture)
        .field("textureOffset", &MeshRenderer::textureOffset)
        .field("shader", &MeshRenderer::shader)
        .field("renderQueue", &MeshRenderer::renderQueue);
    types.add<RenderSettings>("RenderSettings")
        .field("fog", &RenderSettings::fog)
        .field("fogColor", &RenderSettings::fogColor)
        .field("fogStartDistance", &RenderSettings::fogStartDistance)
        .field("fogEndDistance", &RenderSettings::fogEndDistance)
        .field("ambientLight", &RenderSettings::ambientLight);
    types.add<ParticleSystem>("ParticleSystem")
        .field("emissionRate", &ParticleSystem::emissionRate)
        .field("lifetime", &ParticleSystem::lifetime)
        .field("speed", &ParticleSystem::speed)
        .field("size", &ParticleSystem::size)
        .field("color", &ParticleSystem::color)
        .field("collides", &ParticleSystem::collides)
        .field("emitting", &ParticleSystem::emitting)
        .field("shapeAngle", &ParticleSystem::shapeAngle)
        .field("maxParticles", &ParticleSystem::maxParticles)
        .method("play", &ParticleSystem::play)
        .method("stop", &ParticleSystem::stop)
        .method("clear", &ParticleSystem::clear);
    // Keeps an existing simulator, along with any collision query it was given.
    if (!world.findService<ParticleSimulator>()) {
        world.addService<ParticleSimulator>(world);
    }
}

Renderer& installRendering(World& world, Window& window, RendererConfig config) {
    registerRenderTypes(world);
    // With a renderer already in the world, `window` and `config` go unused and that renderer is
    // returned.
    if (Renderer* existing = world.findService<Renderer>()) {
        return *existing;
    }
    return world.addService<Renderer>(world, window, config);
}

} // namespace engine

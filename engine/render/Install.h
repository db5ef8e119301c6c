#pragma once
#include "engine/render/Renderer.h"

namespace engine {

class World;
class Window;

// The render component types (Camera, Light, MeshRenderer, RenderSettings, ParticleSystem) and
// the particle simulation. Enough for headless runs: camera math, materials and particle hits
// all work without a window.
void registerRenderTypes(World& world);

// registerRenderTypes plus the Renderer drawing into `window`. The caller may then hand the
// particle simulation a collision query:
//   world.service<ParticleSimulator>().setCollisionQuery(...)
Renderer& installRendering(World& world, Window& window, RendererConfig config = {});

} // namespace engine

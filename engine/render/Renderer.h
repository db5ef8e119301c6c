#pragma once
// Draws the world into the window each frame (the render phase). Cameras draw in order of depth,
// each clearing first, so the highest one is what the player sees. Opaque renderers draw front to
// back in instanced batches, transparent ones (shader names with "Transparent") back to front
// after them, then particles, the debug lines and the overlays. The picture is presented after
// the whole frame (runFrameLoop), so that services drawing after this one (the UI) are part of it
// and of screenshots; a loop that never presents gets it presented at the next render.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Service.h"
#include "engine/render/DebugLines.h"
#include "engine/render/TextureImage.h"

namespace engine {

class World;
class Window;

struct RendererConfig {
    // Compile the shaders as GLSL ES 3.00 instead of GLSL 3.30 core (a GLES 3.0 device, or a
    // desktop driver with ES3 compatibility).
    bool glslEs = false;
    int qualityLevel = 2;
};

// What a quality level changes: the lights that reach one object, and the size of the frame
// drawn before it is scaled up to the window.
struct QualityPreset {
    int maxLightsPerObject;
    float resolutionScale;
};
QualityPreset qualityPreset(int level); // level clamped to 0..2

// The work the renderer saves; a benchmark or a test switches them to measure or compare.
// Culling and instancing leave the picture as it is.
struct RenderOptions {
    // Skip what lies outside the camera's view.
    bool viewCulling = true;
    // One draw for consecutive items that share a mesh and a texture; off, one draw per item.
    bool instancing = true;
    // Merge the renderers of static objects into per-cell meshes (StaticBatches.h). Off by
    // default, for measuring only: with instancing on the house draws in a dozen calls anyway; a
    // merged mesh shades each pixel with every light that reaches its cell, which costs the
    // software rasteriser more than the draws save; and where more lights reach a cell than
    // the shader holds per draw (the house's rooms, lit from the rooms around them), the
    // weakest are left out of all of it, so merged rooms look darker than they are.
    bool staticCombining = false;
};

struct RenderStats {
    int cameras = 0;
    int drawCalls = 0;
    int objectsDrawn = 0;
    int objectsCulled = 0;
    int staticBatches = 0; // merged static meshes drawn
    int lights = 0;
    int particles = 0;
    int debugLines = 0;
};

class Renderer : public Service {
public:
    using DebugProvider = std::function<void(DebugLines&)>;
    // Drawn after the scene into the full window, e.g. the UI. Gets the frame size in pixels.
    using Overlay = std::function<void(glm::ivec2 frameSize)>;

    // Throws std::runtime_error when the shaders do not build on this GL.
    Renderer(World& world, Window& window, RendererConfig config = {});
    ~Renderer() override;
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Draws the frame into the back buffer (presenting a previous one nobody presented).
    void render() override;
    // A new scene's static objects are merged at its first frame.
    void onSceneLoaded(const std::string& sceneName) override;
    // The same without presenting anything first.
    void drawFrame();
    // Writes the finished frame not yet presented (the scene with the UI on it) as a PNG of the
    // window's size; with none, draws the current state first. False (with `error` set, and a
    // log line) when it cannot.
    bool screenshot(const std::filesystem::path& file, std::string* error = nullptr);
    // Draws the current state and reads it back (RGB, bottom row first).
    PixelBuffer readFrame();
    // Reads back what the back buffer holds now.
    PixelBuffer readBack();

    // 0 (fast) to 2 (best); other values are clamped with a warning.
    void setQualityLevel(int level);
    int qualityLevel() const;

    void setOptions(const RenderOptions& options);
    const RenderOptions& options() const;

    void setDebugDraw(bool on);
    bool debugDraw() const;
    // Returns an id for removeDebugProvider.
    int addDebugProvider(DebugProvider provider);
    void removeDebugProvider(int id);

    int addOverlay(Overlay overlay);
    void removeOverlay(int id);

    // The window's drawable size in pixels: the screen that camera math and touches use.
    glm::ivec2 screenSize() const;
    const RenderStats& stats() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace engine

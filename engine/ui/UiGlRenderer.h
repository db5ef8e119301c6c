#pragma once
// Draws a UiBatch with OpenGL 3.3 core (or OpenGL ES 3.0: the shaders are written for both)
// into the current context, over whatever the 3D pass drew. Needs a current GL context; made
// only by the UI service when it draws.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/core/Math.h"

namespace engine {

class Assets;
class Font;
class Log;
class UiBatch;

class UiGlRenderer {
public:
    // Null with `error` set when there is no current context or the shaders do not build.
    static std::unique_ptr<UiGlRenderer> create(std::string& error);
    ~UiGlRenderer();
    UiGlRenderer(const UiGlRenderer&) = delete;
    UiGlRenderer& operator=(const UiGlRenderer&) = delete;

    // The batch is in `layoutPixels` (the screen the widgets were laid out on), stretched over a
    // frame of `framePixels`. Sprites are texture assets (assets/textures/<name>.png) loaded on
    // first use; a missing one is logged once and drawn as a plain rectangle.
    void draw(const UiBatch& batch, Vec2 layoutPixels, Vec2 framePixels, const Font* font,
              Assets& assets, const Log& log);

private:
    UiGlRenderer() = default;
    bool build(std::string& error);
    uint32_t spriteTexture(const std::string& name, Assets& assets, const Log& log);

    uint32_t program_ = 0;
    uint32_t vao_ = 0, vbo_ = 0, ebo_ = 0;
    uint32_t white_ = 0;
    uint32_t fontTexture_ = 0;
    const Font* uploadedFont_ = nullptr;
    int screenLocation_ = -1;
    int textureLocation_ = -1;
    std::unordered_map<std::string, uint32_t> sprites_; // 0: could not load
};

} // namespace engine

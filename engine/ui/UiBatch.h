#pragma once
// The CPU side of UI drawing: screen-space quads grouped into draw commands by texture, in
// drawing order. Built every frame without touching GL, so its cost can be measured (and
// checked) headless.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/Layout.h"

namespace engine {

struct UiVertex {
    float x, y; // screen pixels, origin bottom left
    float u, v;
    uint8_t r, g, b, a; // straight alpha
};

// Texture of a draw: the white texel, the glyph atlas or a sprite by index.
struct UiTexture {
    static constexpr uint32_t kWhite = 0;
    static constexpr uint32_t kFont = 1;
    static constexpr uint32_t kFirstSprite = 2;
};

// A colour as the vertices carry it, clamped to 0..1.
struct PackedColor {
    uint8_t r = 255, g = 255, b = 255, a = 255;
    static PackedColor from(const Color& c);
};

struct UiDrawCommand {
    uint32_t texture = UiTexture::kWhite;
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
};

class UiBatch {
public:
    void clear();
    // A plain rectangle.
    void rect(const Rect& r, const Color& color) {
        quad(r, {0, 0}, {1, 1}, color, UiTexture::kWhite);
    }
    // uvMin at r.min (bottom left), uvMax at r.max (top right).
    void quad(const Rect& r, Vec2 uvMin, Vec2 uvMax, const Color& color, uint32_t texture) {
        quad(r, uvMin, uvMax, PackedColor::from(color), texture);
    }
    void quad(const Rect& r, Vec2 uvMin, Vec2 uvMax, PackedColor color, uint32_t texture);
    // The texture id of a sprite name, the same for the same name while the batch lives.
    uint32_t sprite(const std::string& name);

    const std::vector<UiVertex>& vertices() const { return vertices_; }
    const std::vector<uint32_t>& indices() const { return indices_; }
    const std::vector<UiDrawCommand>& commands() const { return commands_; }
    // Sprite names by id - kFirstSprite.
    const std::vector<std::string>& spriteNames() const { return spriteNames_; }
    size_t quadCount() const { return vertices_.size() / 4; }

private:
    std::vector<UiVertex> vertices_;
    std::vector<uint32_t> indices_;
    std::vector<UiDrawCommand> commands_;
    std::vector<std::string> spriteNames_;
    std::unordered_map<std::string, uint32_t> spriteIds_;
};

} // namespace engine

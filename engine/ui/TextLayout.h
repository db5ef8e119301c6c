#pragma once
// Lays a text out in a box: paragraphs on '\n', word wrapping at the box width, alignment, and
// right-to-left lines shaped and reordered through FriBidi.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Layout.h"

namespace engine {

class Font;

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// "UpperLeft" .. "LowerRight"; nothing for an unknown name.
std::optional<TextAnchor> parseTextAnchor(std::string_view name);

struct TextStyle {
    float pixelSize = 14; // em size on screen
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool rightToLeft = false;
};

struct GlyphQuad {
    Rect rect;  // pixels, relative to the box's bottom-left corner
    Vec2 uvMin; // atlas coordinates at rect.min (bottom left)
    Vec2 uvMax; // atlas coordinates at rect.max (top right)
};

struct TextLayout {
    std::vector<GlyphQuad> quads;
    std::vector<std::u32string> lines; // display order, left to right
    Vec2 extent{0, 0};                 // width of the widest line, height of all lines
};

// Removes the style tags texts may carry (<b>, <i>, <size=..>, <color=..>, <material=..> and
// their closings), which this renderer does not style; any other '<' stays as written.
std::u32string stripStyleTags(std::u32string_view text);

// A box width of 0 or less never wraps.
TextLayout layoutText(const Font& font, std::u32string_view text, Vec2 boxSize,
                      const TextStyle& style);

} // namespace engine

#pragma once
// A small RGB canvas for drawing floor plans: filled convex polygons, outlines, discs, lines and
// text, blended by an opacity. Coordinates are pixels with y growing downwards, as in an image.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/TextureImage.h"

namespace engine {
class Font;
}

namespace houseplan {

struct Rgb {
    uint8_t r = 0, g = 0, b = 0;
};

class Raster {
public:
    Raster(int width, int height, Rgb background);

    int width() const { return width_; }
    int height() const { return height_; }
    Rgb at(int x, int y) const;

    void blend(int x, int y, Rgb c, float opacity);
    // A convex polygon given in order (either winding).
    void fillConvex(const std::vector<engine::Vec2>& points, Rgb c, float opacity = 1);
    void outline(const std::vector<engine::Vec2>& points, Rgb c, float opacity = 1);
    void line(engine::Vec2 a, engine::Vec2 b, Rgb c, float opacity = 1);
    void disc(engine::Vec2 centre, float radius, Rgb c, float opacity = 1);
    // Text with its baseline starting at `pen`; `pixels` is the em size. Characters the font
    // lacks are drawn as its fallback glyph. Returns the advance.
    float text(const engine::Font& font, engine::Vec2 pen, std::string_view s, float pixels, Rgb c);
    static float textWidth(const engine::Font& font, std::string_view s, float pixels);

    // Rows bottom to top, as engine::writePng expects.
    engine::PixelBuffer pixels() const;

private:
    int width_, height_;
    std::vector<Rgb> data_;
};

// The convex hull of points (monotone chain), counter-clockwise; fewer than three points are
// returned as they are.
std::vector<engine::Vec2> convexHull(std::vector<engine::Vec2> points);

} // namespace houseplan

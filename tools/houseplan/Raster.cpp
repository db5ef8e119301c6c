/*
 * Paints polygons, lines, discs and text into an array of RGB pixels held row by row from the top.
 * The drawing routines all end in blend, which does both the clipping and the mixing, so shapes
 * may reach past the edges and later ones lie over earlier ones. Positions are in pixels with y
 * downwards, and a pixel's centre lies half a unit in from its corner. Once the drawing is done,
 * pixels() hands out a copy with the rows in bottom-up order. convexHull touches no raster; it
 * prepares outlines that fillConvex can take.
 */
#include "tools/houseplan/Raster.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Font.h"

namespace houseplan {

using engine::Vec2;

// Sizes below 1 are raised to 1, so there is always a pixel. data_ is sized from the raised
// members, which therefore have to be declared before it.
Raster::Raster(int width, int height, Rgb background)
    : width_(std::max(width, 1)), height_(std::max(height, 1)),
      data_(static_cast<size_t>(width_) * static_cast<size_t>(height_), background) {}

// Outside the raster this gives a default Rgb instead of reading past the array.
Rgb Raster::at(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        return {};
    }
    return data_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)];
}

void Raster::blend(int x, int y, Rgb c, float opacity) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_ || opacity <= 0) {
        return;
    }
    Rgb& d = data_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)];
    const float a = std::min(opacity, 1.0f);
    auto mix = [a](uint8_t from, uint8_t to) {
        // The difference is taken as int, so going to a darker colour works: from 200 to 100 at
        // 0.25 gives 175. Rounding instead of cutting off keeps repeated blends from drifting
        // darker.
        return static_cast<uint8_t>(std::lround(from + (to - from) * a));
    };
    d = {mix(d.r, c.r), mix(d.g, c.g), mix(d.b, c.b)};
}

// Fills each row from its leftmost to its rightmost crossing, in either winding. The points must
// be convex, because a notch would be filled over. Fewer than three points draw nothing.
void Raster::fillConvex(const std::vector<Vec2>& points, Rgb c, float opacity) {
    if (points.size() < 3) {
        return;
    }
    float top = points[0].y, bottom = points[0].y;
    for (const Vec2& p : points) {
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    // Takes the rows whose centres lie within the polygon's height and clips them to the raster: a
    // polygon from y = 2 to y = 5 covers rows 2, 3 and 4.
    const int y0 = std::max(0, static_cast<int>(std::ceil(top - 0.5f)));
    const int y1 = std::min(height_ - 1, static_cast<int>(std::floor(bottom - 0.5f)));
    for (int y = y0; y <= y1; ++y) {
        // Pixel centres: the span of the polygon along this row.
        const float sy = static_cast<float>(y) + 0.5f;
        float left = 1e30f, right = -1e30f;
        for (size_t i = 0; i < points.size(); ++i) {
            const Vec2 a = points[i];
            const Vec2 b = points[(i + 1) % points.size()];
            // One end is tested with <= and the other with >, so a corner exactly on the row's
            // centre line is not missed between its two edges. Level edges never pass, which keeps
            // b.y - a.y from being zero in the division.
            if ((a.y <= sy && b.y > sy) || (b.y <= sy && a.y > sy)) {
                const float x = a.x + (sy - a.y) / (b.y - a.y) * (b.x - a.x);
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
        const int x0 = std::max(0, static_cast<int>(std::ceil(left - 0.5f)));
        const int x1 = std::min(width_ - 1, static_cast<int>(std::floor(right - 0.5f)));
        for (int x = x0; x <= x1; ++x) {
            blend(x, y, c, opacity);
        }
    }
}

void Raster::outline(const std::vector<Vec2>& points, Rgb c, float opacity) {
    for (size_t i = 0; i < points.size(); ++i) {
        // The modulo joins the last point back to the first. Neighbouring edges both blend their
        // shared corner, so at part opacity it comes out slightly stronger.
        line(points[i], points[(i + 1) % points.size()], c, opacity);
    }
}

void Raster::line(Vec2 a, Vec2 b, Rgb c, float opacity) {
    const float length = glm::length(b - a);
    // At least two samples per pixel of length, so no step is longer than half a pixel and the
    // line has no holes. The minimum of 1 avoids dividing by zero when both ends are the same
    // point.
    const int steps = std::max(1, static_cast<int>(std::ceil(length * 2)));
    int lastX = -1, lastY = -1;
    for (int i = 0; i <= steps; ++i) {
        const Vec2 p = a + (b - a) * (static_cast<float>(i) / static_cast<float>(steps));
        const int x = static_cast<int>(std::floor(p.x)), y = static_cast<int>(std::floor(p.y));
        // Several samples fall in one pixel, and blending each would darken it: two passes at 0.07
        // already come to about 0.135. The starting value of -1 is off the raster, so no visible
        // pixel is lost.
        if (x != lastX || y != lastY) {
            blend(x, y, c, opacity);
            lastX = x;
            lastY = y;
        }
    }
}

void Raster::disc(Vec2 centre, float radius, Rgb c, float opacity) {
    const int x0 = static_cast<int>(std::floor(centre.x - radius));
    const int x1 = static_cast<int>(std::ceil(centre.x + radius));
    const int y0 = static_cast<int>(std::floor(centre.y - radius));
    const int y1 = static_cast<int>(std::ceil(centre.y + radius));
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            const Vec2 d =
                Vec2(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f) - centre;
            // Compares squares to save the root. A pixel belongs to the disc when its centre lies
            // in the circle or on its edge.
            if (glm::dot(d, d) <= radius * radius) {
                blend(x, y, c, opacity);
            }
        }
    }
}

// Adds up the same advances as text(), fallback glyph included, so callers can centre or wrap a
// string before drawing it. The two must be changed together.
float Raster::textWidth(const engine::Font& font, std::string_view s, float pixels) {
    const float scale = pixels / font.bakeSize();
    float w = 0;
    for (const char ch : s) {
        // Through unsigned char, because a byte above 127 would turn negative where char is
        // signed. Text is read byte by byte, so a multi-byte UTF-8 character counts as several
        // glyphs.
        const engine::Glyph* g = font.glyph(static_cast<unsigned char>(ch));
        w += (g ? g->advance : font.fallback().advance) * scale;
    }
    return w;
}

// pen is the left end of the baseline, not the top corner of the text. The return value is how far
// the pen moved, not the width of the ink.
float Raster::text(const engine::Font& font, Vec2 pen, std::string_view s, float pixels, Rgb c) {
    const float scale = pixels / font.bakeSize();
    const auto& atlas = font.atlas();
    const float aw = static_cast<float>(font.atlasWidth());
    const float ah = static_cast<float>(font.atlasHeight());
    const float start = pen.x;
    for (const char ch : s) {
        const engine::Glyph* found = font.glyph(static_cast<unsigned char>(ch));
        const engine::Glyph& g = found ? *found : font.fallback();
        // Glyph quads are y up from the baseline; the raster is y down.
        const float left = pen.x + g.x0 * scale, right = pen.x + g.x1 * scale;
        const float top = pen.y - g.y1 * scale, bottom = pen.y - g.y0 * scale;
        for (int y = static_cast<int>(std::floor(top)); y < static_cast<int>(std::ceil(bottom));
             ++y) {
            for (int x = static_cast<int>(std::floor(left)); x < static_cast<int>(std::ceil(right));
                 ++x) {
                // Works backwards from the target: each pixel's centre is mapped to a share of the
                // glyph's quad and from there to the nearest atlas texel. Border pixels can have
                // centres just outside the quad, so the atlas position is clamped before it is
                // used as an index.
                const float u = (static_cast<float>(x) + 0.5f - left) / (right - left);
                const float v = (static_cast<float>(y) + 0.5f - top) / (bottom - top);
                const int ax = std::clamp(static_cast<int>((g.u0 + (g.u1 - g.u0) * u) * aw), 0,
                                          font.atlasWidth() - 1);
                const int ay = std::clamp(static_cast<int>((g.v0 + (g.v1 - g.v0) * v) * ah), 0,
                                          font.atlasHeight() - 1);
                const uint8_t coverage =
                    atlas[static_cast<size_t>(ay) * static_cast<size_t>(font.atlasWidth()) +
                          static_cast<size_t>(ax)];
                // The atlas value serves as opacity, so the glyph's soft edges mix with whatever
                // is already drawn.
                blend(x, y, c, static_cast<float>(coverage) / 255.0f);
            }
        }
        pen.x += g.advance * scale;
    }
    return pen.x - start;
}

engine::PixelBuffer Raster::pixels() const {
    engine::PixelBuffer out;
    out.width = width_;
    out.height = height_;
    out.channels = 3;
    out.data.resize(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 3);
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            // Output row 0 is the raster's bottom row: with a height of 3, rows 0, 1, 2 come from
            // 2, 1, 0.
            const Rgb c = at(x, height_ - 1 - y);
            uint8_t* p =
                out.data.data() +
                (static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 3;
            p[0] = c.r;
            p[1] = c.g;
            p[2] = c.b;
        }
    }
    return out;
}

// Monotone chain: sorts by x and then y, builds the lower side from left to right and the upper
// side back again. Fewer than three points come back as they are, and points on one line shrink to
// its two ends.
std::vector<Vec2> convexHull(std::vector<Vec2> points) {
    if (points.size() < 3) {
        return points;
    }
    std::sort(points.begin(), points.end(),
              [](const Vec2& a, const Vec2& b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    auto cross = [](const Vec2& o, const Vec2& a, const Vec2& b) {
        return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
    };
    std::vector<Vec2> hull(2 * points.size());
    size_t k = 0;
    for (const Vec2& p : points) {
        // Drops the last point unless the path turns left there. With <= instead of <, repeated
        // points and points along an edge go as well, so the eight corners of an upright box come
        // down to four.
        while (k >= 2 && cross(hull[k - 2], hull[k - 1], p) <= 0) {
            --k;
        }
        hull[k++] = p;
    }
    // Starts at the last point but one, as the last already ends the lower side. lower guards that
    // side: the upper pass may remove only points it has added itself.
    for (size_t i = points.size() - 1, lower = k + 1; i-- > 0;) {
        while (k >= lower && cross(hull[k - 2], hull[k - 1], points[i]) <= 0) {
            --k;
        }
        hull[k++] = points[i];
    }
    // The upper side ends on the first point again, so that repeat is cut off.
    hull.resize(k > 1 ? k - 1 : k);
    return hull;
}

} // namespace houseplan

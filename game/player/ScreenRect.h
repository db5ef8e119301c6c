#pragma once
// Screen rectangles of the touch controls, in pixels with the origin at the bottom left (the
// space touches come in). Scene data writes one as [x, y, width, height].
#include "engine/core/Math.h"
#include "engine/core/Reflection.h"

namespace game {

struct ScreenRect {
    float x = 0, y = 0, width = 0, height = 0;

    // Edges included, as a finger on the border of a pad is on the pad.
    bool contains(engine::Vec2 p) const {
        return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
    }
    friend bool operator==(const ScreenRect&, const ScreenRect&) = default;
};

// A box given by its two corners.
struct ScreenBounds {
    engine::Vec2 min{0, 0};
    engine::Vec2 max{0, 0};
    friend bool operator==(const ScreenBounds&, const ScreenBounds&) = default;
};

} // namespace game

namespace engine {

template <> struct FieldCodec<game::ScreenRect> {
    static std::string name() { return "rect"; }
    static Json toJson(const game::ScreenRect& r) {
        return Json::array({r.x, r.y, r.width, r.height});
    }
    static std::string fromJson(game::ScreenRect& r, const Json& j, FieldContext&) {
        float f[4];
        if (!detail::readFloats(j, f, 4)) {
            return "expected [x, y, width, height], got " + detail::describe(j);
        }
        if (f[2] < 0 || f[3] < 0) {
            return "a rectangle's width and height cannot be negative";
        }
        r = {f[0], f[1], f[2], f[3]};
        return {};
    }
};

template <> struct FieldCodec<game::ScreenBounds> {
    static std::string name() { return "bounds"; }
    static Json toJson(const game::ScreenBounds& b) {
        return Json{{"min", Json::array({b.min.x, b.min.y})},
                    {"max", Json::array({b.max.x, b.max.y})}};
    }
    static std::string fromJson(game::ScreenBounds& b, const Json& j, FieldContext&) {
        float lo[2], hi[2];
        if (!j.is_object() || !j.contains("min") || !j.contains("max") || j.size() != 2 ||
            !detail::readFloats(j["min"], lo, 2) || !detail::readFloats(j["max"], hi, 2)) {
            return "expected {\"min\": [x, y], \"max\": [x, y]}, got " + detail::describe(j);
        }
        b = {{lo[0], lo[1]}, {hi[0], hi[1]}};
        return {};
    }
};

} // namespace engine

#pragma once
// Rectangle layout of screen widgets, as plain math so it can be checked without a world.
//
// Screen space is pixels with the origin at the bottom left (the same as touches). A canvas
// works in canvas units: the screen divided by the canvas scale factor. Every widget has a local
// frame whose origin is its pivot; its rectangle is placed against its parent's rectangle by the
// anchors, and its frame maps to the screen through its parent's frame and its own scale.
#include "engine/core/Math.h"

namespace engine {

struct Rect {
    Vec2 min{0, 0};
    Vec2 max{0, 0};

    Vec2 size() const { return max - min; }
    Vec2 center() const { return (min + max) * 0.5f; }
    float width() const { return max.x - min.x; }
    float height() const { return max.y - min.y; }
    // Edges included, so touches on a border between two widgets always hit one of them.
    bool contains(Vec2 p) const {
        return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
    }
    friend bool operator==(const Rect&, const Rect&) = default;
};

// Scale per axis, then offset: no rotation in screen layout.
struct Affine2 {
    Vec2 scale{1, 1};
    Vec2 offset{0, 0};

    Vec2 apply(Vec2 p) const { return offset + scale * p; }
    // This mapping after `inner`: (this * inner)(p) == apply(inner.apply(p)).
    Affine2 operator*(const Affine2& inner) const {
        return {scale * inner.scale, offset + scale * inner.offset};
    }
    Rect apply(const Rect& r) const;
};

// The anchored rectangle of one widget, in its parent's canvas units.
struct RectSpec {
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{0, 0};
    Vec2 sizeDelta{100, 100};
    Vec2 scale{1, 1};
};

// A widget's resolved frame: its rectangle in its own frame and the mapping of that frame to
// screen pixels.
struct ResolvedRect {
    Rect local;
    Affine2 toScreen;
    Rect screen; // toScreen applied to local, with min <= max

    float pixelScaleY() const { return toScreen.scale.y; }
};

// "Scale with screen size": a blend in log space between matching the width (0) and the height
// (1) of the reference resolution, so a 2x wider and 2x taller screen both give 2. A reference
// with a zero or negative side gives 1 (constant pixel size).
float canvasScaleFactor(Vec2 screenPixels, Vec2 referenceResolution, float matchWidthOrHeight);

// The whole screen as a canvas.
ResolvedRect resolveCanvas(Vec2 screenPixels, float scaleFactor);

// A child placed in its parent's rectangle.
ResolvedRect resolveChild(const ResolvedRect& parent, const RectSpec& placement);

} // namespace engine

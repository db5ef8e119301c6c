#pragma once
#include "engine/core/Math.h"
#include "engine/ui/Layout.h"
#include "engine/ui/UiElement.h"

namespace engine {

class TypeRegistry;

// The root of a screen UI: its object's subtree is drawn over the 3D view and receives
// touches. It covers the whole screen and scales with it: canvas units are pixels of the
// reference resolution, blended between matching the width (0) and the height (1).
// Canvases enabled later draw above earlier ones.
class Canvas : public UiElement {
public:
    Vec2 referenceResolution{800, 600};
    float matchWidthOrHeight = 0;

    // Pixels per canvas unit at the last UI pass.
    float scaleFactor() const { return scaleFactor_; }

    static void registerType(TypeRegistry& types);

private:
    friend class UiService;
    float scaleFactor_ = 1;
};

// Where a widget sits in its parent's rectangle. Anchors are fractions of the parent's
// rectangle (equal anchors: a fixed-size widget pinned to a point; different anchors: a
// widget that stretches with its parent, `sizeDelta` then being the size beyond the anchors).
// `anchoredPosition` places the pivot relative to the anchors. The object's local scale (x, y)
// scales the widget and its children about the pivot. An object under a canvas without a
// RectTransform fills its parent.
class RectTransform : public UiElement {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{0, 0};
    Vec2 sizeDelta{100, 100};

    RectSpec placement() const;
    // Screen pixels (origin bottom left) from the last UI pass, which runs every frame.
    const Rect& screenRect() const { return screenRect_; }
    // Resolved now through the parents up to the canvas, for code that moved a widget this
    // frame; the last pass's rectangle when the widget is not under an active canvas.
    Rect computeScreenRect() const;

    static void registerType(TypeRegistry& types);

private:
    friend class UiService;
    Rect screenRect_;
};

} // namespace engine

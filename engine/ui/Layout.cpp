/*
 * Resolves widget rectangles from the canvas down: the scale factor gives the canvas frame, and a
 * child's frame is built from its parent's resolved one, so parents must be resolved first.
 */
#include "engine/ui/Layout.h"

#include <algorithm>
#include <cmath>

namespace engine {

// A negative scale swaps the corners, so min and max are sorted again.
Rect Affine2::apply(const Rect& r) const {
    const Vec2 a = apply(r.min);
    const Vec2 b = apply(r.max);
    return {glm::min(a, b), glm::max(a, b)};
}

float canvasScaleFactor(Vec2 screenPixels, Vec2 referenceResolution, float matchWidthOrHeight) {
    // The negated comparisons also catch NaN, which would otherwise reach the logarithms.
    if (!(referenceResolution.x > 0) || !(referenceResolution.y > 0) || !(screenPixels.x > 0) ||
        !(screenPixels.y > 0)) {
        return 1.0f;
    }
    const float match =
        std::clamp(std::isfinite(matchWidthOrHeight) ? matchWidthOrHeight : 0.0f, 0.0f, 1.0f);
    const float logWidth = std::log2(screenPixels.x / referenceResolution.x);
    const float logHeight = std::log2(screenPixels.y / referenceResolution.y);
    // A 1600 x 600 screen on an 800 x 600 reference has logs 1 and 0; a match of 0.5 gives 2^0.5,
    // about 1.41.
    return std::exp2(logWidth + (logHeight - logWidth) * match);
}

ResolvedRect resolveCanvas(Vec2 screenPixels, float scaleFactor) {
    if (!(scaleFactor > 0) || !std::isfinite(scaleFactor)) {
        scaleFactor = 1.0f;
    }
    ResolvedRect r;
    r.local = {{0, 0}, screenPixels / scaleFactor};
    r.toScreen = {{scaleFactor, scaleFactor}, {0, 0}};
    r.screen = {{0, 0}, screenPixels};
    return r;
}

ResolvedRect resolveChild(const ResolvedRect& parent, const RectSpec& placement) {
    const Vec2 parentSize = parent.local.size();
    const Vec2 anchorMin = parent.local.min + placement.anchorMin * parentSize;
    const Vec2 anchorMax = parent.local.min + placement.anchorMax * parentSize;
    // In a parent 800 wide, anchors 0 and 1 with sizeDelta -20 give a width of 780.
    const Vec2 size = anchorMax - anchorMin + placement.sizeDelta;
    const Vec2 pivotInParent =
        anchorMin + (anchorMax - anchorMin) * placement.pivot + placement.anchoredPosition;

    ResolvedRect r;
    r.local = {-placement.pivot * size, (Vec2(1, 1) - placement.pivot) * size};
    r.toScreen = parent.toScreen * Affine2{placement.scale, pivotInParent};
    r.screen = r.toScreen.apply(r.local);
    return r;
}

} // namespace engine

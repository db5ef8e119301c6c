/*
 * Builds UI geometry on the CPU: each visible quad appends four vertices and six indices, then
 * extends the last draw command or starts a new one when the texture changes. Quads are not sorted
 * by texture, so drawing order is kept at the price of more commands. clear() drops the geometry
 * but keeps the sprite ids, which stay valid across frames.
 */
#include "engine/ui/UiBatch.h"

#include <algorithm>

namespace engine {

namespace {
uint8_t toByte(float v) {
    if (!(v > 0)) {
        return 0; // also NaN
    }
    // Rounds to nearest: 0.5 gives 127.5 + 0.5 = 128, and anything above 1 gives 255.
    return static_cast<uint8_t>(std::min(v, 1.0f) * 255.0f + 0.5f);
}
} // namespace

PackedColor PackedColor::from(const Color& c) {
    return {toByte(c.r), toByte(c.g), toByte(c.b), toByte(c.a)};
}

void UiBatch::clear() {
    vertices_.clear();
    indices_.clear();
    commands_.clear();
}

void UiBatch::quad(const Rect& r, Vec2 uvMin, Vec2 uvMax, PackedColor color, uint32_t texture) {
    const uint8_t a = color.a;
    // Written as negated comparisons so that NaN edges are dropped too.
    if (a == 0 || !(r.max.x > r.min.x) || !(r.max.y > r.min.y)) {
        return; // nothing to see
    }
    const uint8_t red = color.r, green = color.g, blue = color.b;
    // One resize per quad rather than ten appends: the glyph loop runs this hundreds of times
    // a frame, and unoptimised builds pay for every call.
    const size_t v = vertices_.size();
    vertices_.resize(v + 4);
    UiVertex* out = vertices_.data() + v;
    out[0] = {r.min.x, r.min.y, uvMin.x, uvMin.y, red, green, blue, a};
    out[1] = {r.max.x, r.min.y, uvMax.x, uvMin.y, red, green, blue, a};
    out[2] = {r.max.x, r.max.y, uvMax.x, uvMax.y, red, green, blue, a};
    out[3] = {r.min.x, r.max.y, uvMin.x, uvMax.y, red, green, blue, a};
    if (commands_.empty() || commands_.back().texture != texture) {
        // Taken before the indices are added, so the command starts at this quad.
        commands_.push_back({texture, static_cast<uint32_t>(indices_.size()), 0});
    }
    const auto base = static_cast<uint32_t>(v);
    const size_t i = indices_.size();
    indices_.resize(i + 6);
    uint32_t* idx = indices_.data() + i;
    idx[0] = base;
    idx[1] = base + 1;
    idx[2] = base + 2;
    idx[3] = base;
    idx[4] = base + 2;
    idx[5] = base + 3;
    commands_.back().indexCount += 6;
}

uint32_t UiBatch::sprite(const std::string& name) {
    // The id is computed before the name is stored, so it matches the name's slot in spriteNames_.
    auto [it, added] = spriteIds_.try_emplace(name, UiTexture::kFirstSprite +
                                                        static_cast<uint32_t>(spriteNames_.size()));
    if (added) {
        spriteNames_.push_back(name);
    }
    return it->second;
}

} // namespace engine

#pragma once
// Collision layers: every object sits on one of 32 layers; a matrix says which layer pairs collide
// (and meet in trigger volumes), and query masks pick the layers a ray or overlap test sees.
#include <array>
#include <cstdint>

namespace engine {

inline constexpr int kLayerCount = 32;
// Layer 2 is "Ignore Raycast": queries that are given no mask leave it out.
inline constexpr int kIgnoreRaycastLayer = 2;
inline constexpr uint32_t kAllLayers = 0xffffffffu;
inline constexpr uint32_t kDefaultRaycastLayers = kAllLayers & ~(1u << kIgnoreRaycastLayer);

inline constexpr uint32_t layerBit(int layer) {
    return layer >= 0 && layer < kLayerCount ? 1u << layer : 0u;
}

// Whether trigger volumes take part in a query.
enum class QueryTriggers { Ignore, Collide };

// Symmetric 32 x 32 on/off table; every pair collides until switched off.
class CollisionMatrix {
public:
    CollisionMatrix() { rows_.fill(kAllLayers); }

    bool collides(int a, int b) const {
        return a >= 0 && a < kLayerCount && (rows_[a] & layerBit(b)) != 0;
    }
    // Out-of-range layers are ignored (there is nothing to switch).
    void set(int a, int b, bool collide) {
        if (layerBit(a) == 0 || layerBit(b) == 0) {
            return;
        }
        if (collide) {
            rows_[a] |= layerBit(b);
            rows_[b] |= layerBit(a);
        } else {
            rows_[a] &= ~layerBit(b);
            rows_[b] &= ~layerBit(a);
        }
    }
    // The layers that `layer` collides with, as a mask.
    uint32_t mask(int layer) const { return layerBit(layer) ? rows_[layer] : 0u; }

private:
    std::array<uint32_t, kLayerCount> rows_{};
};

} // namespace engine

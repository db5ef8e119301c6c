#pragma once
// The byte codec of the tile-cache layers in a bake: run-length (PackBits style). Layer grids are
// mostly long runs (one floor height, one area), so a house's bake shrinks to a fraction and
// loads faster; decoding a layer when a carve rebuilds its tile costs microseconds.
#include <cstddef>
#include <cstdint>
#include <span>

namespace engine {

// The most bytes encoding `size` bytes can take.
constexpr size_t runLengthBound(size_t size) {
    return size + size / 128 + 1;
}

// Encodes `in` into `out` (at least runLengthBound(in.size()) bytes); returns the bytes written.
size_t runLengthEncode(std::span<const uint8_t> in, std::span<uint8_t> out);

// Decodes `in` into `out`. False when `in` is malformed or would not fit: nothing is ever read
// or written outside the two spans. `written` is what was decoded.
bool runLengthDecode(std::span<const uint8_t> in, std::span<uint8_t> out, size_t& written);

} // namespace engine

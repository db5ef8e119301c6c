#pragma once
#include <cstdint>

namespace engine {

// The game's one seeded source of chance. Its own small generator and mappings, so a seed gives
// the same game on every standard library.
class Random {
public:
    explicit Random(uint64_t seed = 1) { reseed(seed); }
    void reseed(uint64_t seed);
    uint64_t next();
    // Uniform in [lo, hi], both ends included; hi < lo gives lo.
    int intInclusive(int lo, int hi);
    // Uniform in [0, 1).
    double unit();
    // Uniform in [lo, hi].
    float floatRange(float lo, float hi);

private:
    uint64_t s_[4]{};
};

} // namespace engine

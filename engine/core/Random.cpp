/*
 * Expands a seed into four state words and maps the generator's 64-bit output to integers and
 * fractions; each draw advances the shared state, so adding or reordering draws changes the
 * results that follow.
 */
#include "engine/core/Random.h"

namespace engine {

namespace {
// Advances x through the reference, so repeated calls in reseed give different words.
uint64_t splitmix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
uint64_t rotl(uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}
} // namespace

void Random::reseed(uint64_t seed) {
    for (auto& s : s_) {
        s = splitmix(seed);
    }
}

uint64_t Random::next() { // xoshiro256**
    const uint64_t result = rotl(s_[1] * 5, 7) * 9;
    const uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = rotl(s_[3], 45);
    return result;
}

int Random::intInclusive(int lo, int hi) {
    if (hi <= lo) {
        return lo;
    }
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(hi) - lo) + 1;
    // Rejection keeps every value equally likely.
    const uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    uint64_t v;
    do {
        v = next();
    } while (v >= limit);
    // For lo 3 and hi 5 the span is 3, so a draw of 7 gives 3 + 1 = 4.
    return static_cast<int>(lo + static_cast<int64_t>(v % span));
}

double Random::unit() {
    // Keeps 53 bits, which a double holds exactly, so the result stays below 1.
    return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0);
}

float Random::floatRange(float lo, float hi) {
    return lo + static_cast<float>(unit()) * (hi - lo);
}

} // namespace engine

/*
 * Packs bytes into runs and literal blocks and unpacks them again. The encoder holds back bytes
 * outside runs until a run starts or the input ends, relying on the caller for enough room in out;
 * the decoder checks both spans before each block.
 */
#include "engine/nav/RunLength.h"

#include <algorithm>
#include <cstring>

namespace engine {

// A control byte c below 128 is followed by c + 1 literal bytes; c from 128 up repeats the next
// byte c - 125 times (3 to 130).
namespace {
// A run takes two bytes, so a pair would gain nothing.
constexpr size_t kMinRun = 3;
// 130 + 125 is 255, the largest control byte.
constexpr size_t kMaxRun = 130;
constexpr size_t kMaxLiteral = 128;
} // namespace

size_t runLengthEncode(std::span<const uint8_t> in, std::span<uint8_t> out) {
    size_t i = 0, o = 0, literalStart = 0;
    auto flushLiterals = [&](size_t end) {
        // 300 pending bytes become blocks of 128, 128 and 44.
        while (literalStart < end) {
            const size_t n = std::min(kMaxLiteral, end - literalStart);
            out[o++] = static_cast<uint8_t>(n - 1);
            std::memcpy(out.data() + o, in.data() + literalStart, n);
            o += n;
            literalStart += n;
        }
    };
    while (i < in.size()) {
        size_t run = 1;
        while (i + run < in.size() && run < kMaxRun && in[i + run] == in[i]) {
            ++run;
        }
        if (run >= kMinRun) {
            flushLiterals(i);
            // The input 5 7 7 7 7 encodes as 0 5 129 7.
            out[o++] = static_cast<uint8_t>(run + 125);
            out[o++] = in[i];
            i += run;
            literalStart = i;
        } else {
            // Too short for a run: literalStart stays, leaving these bytes pending.
            i += run;
        }
    }
    flushLiterals(in.size());
    return o;
}

bool runLengthDecode(std::span<const uint8_t> in, std::span<uint8_t> out, size_t& written) {
    size_t i = 0, o = 0;
    written = 0;
    while (i < in.size()) {
        const uint8_t c = in[i++];
        if (c < 128) {
            const size_t n = size_t{c} + 1;
            if (in.size() - i < n || out.size() - o < n) {
                return false;
            }
            std::memcpy(out.data() + o, in.data() + i, n);
            i += n;
            o += n;
        } else {
            const size_t n = size_t{c} - 125;
            if (i >= in.size() || out.size() - o < n) {
                return false;
            }
            std::memset(out.data() + o, in[i++], n);
            o += n;
        }
        // Counts whole blocks only, so after a failure it marks where the valid output ends.
        written = o;
    }
    return true;
}

} // namespace engine

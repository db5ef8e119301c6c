// libFuzzer target: any bytes give a clip or an error message, never a crash or a read out of
// bounds. Built with clang only; run `wav_fuzz -max_total_time=60`.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "engine/audio/Wav.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    auto clip = engine::parseWav(std::span<const uint8_t>(data, size), error);
    if (clip) {
        // What a parsed clip promises the backends.
        if (clip->samples.empty() || clip->samples.size() % static_cast<size_t>(clip->channels)) {
            __builtin_trap();
        }
        const auto again = engine::parseWav(engine::encodeWav(*clip), error);
        if (!again || again->samples != clip->samples) {
            __builtin_trap();
        }
    } else if (error.empty()) {
        __builtin_trap();
    }
    return 0;
}

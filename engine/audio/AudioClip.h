#pragma once
// A sound the game plays: PCM samples decoded once when the asset loads. Both 8-bit and 16-bit
// files end up as signed 16-bit samples, so the backends deal with one format only.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Assets.h"

namespace engine {

struct AudioClip {
    int sampleRate = 22050;
    int channels = 1;             // 1 mono, 2 stereo
    std::vector<int16_t> samples; // interleaved by channel

    size_t frames() const {
        return channels > 0 ? samples.size() / static_cast<size_t>(channels) : 0;
    }
    // Seconds at pitch 1.
    double length() const {
        return sampleRate > 0 ? static_cast<double>(frames()) / sampleRate : 0.0;
    }
};

// `assets/sounds/<name>.wav`, read by the WAV reader (engine/audio/Wav.h).
template <> struct AssetTraits<AudioClip> {
    static constexpr const char* kind = "sound";
    static constexpr const char* folder = "sounds";
    static constexpr const char* extension = ".wav";
    static std::shared_ptr<AudioClip> load(const std::filesystem::path& file, std::string& error);
};

} // namespace engine

// Writes the game's synthesised sounds as WAV files (22050 Hz, mono, 16-bit).
//
//   soundsynth OUTDIR            every sound in the recipe table
//   soundsynth OUTDIR NAME...    only these
//   soundsynth --list            the names
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/audio/Wav.h"
#include "tools/soundsynth/Recipes.h"

namespace {

engine::AudioClip toClip(const soundsynth::Signal& s) {
    engine::AudioClip clip;
    clip.sampleRate = soundsynth::kRate;
    clip.channels = 1;
    clip.samples.reserve(s.size());
    for (const float x : s) {
        // Clamping first keeps the rounded value inside int16_t. Full scale maps symmetrically to
        // 32767 and -32767, and 0.5 becomes 16384.
        const float v = std::clamp(x, -1.0f, 1.0f) * 32767.0f;
        clip.samples.push_back(static_cast<int16_t>(std::lround(v)));
    }
    return clip;
}

int usage() {
    std::fprintf(stderr, "usage: soundsynth OUTDIR [NAME...] | soundsynth --list\n");
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        return usage();
    }
    const std::string first = argv[1];
    if (first == "--list") {
        for (const auto& r : soundsynth::recipes()) {
            // The explicit length is needed because a string_view need not end in a null
            // character.
            std::printf("%.*s\n", static_cast<int>(r.name.size()), r.name.data());
        }
        return 0;
    }
    // Stops a mistyped option from being taken as the output directory.
    if (first.starts_with("-")) {
        return usage();
    }

    // Names are resolved before any directory or file is created, so an unknown one leaves the
    // disk untouched. A name given twice is rendered and counted twice.
    std::vector<const soundsynth::Recipe*> chosen;
    for (int i = 2; i < argc; ++i) {
        const auto* r = soundsynth::findRecipe(argv[i]);
        if (!r) {
            std::fprintf(stderr, "soundsynth: no recipe named \"%s\" (see --list)\n", argv[i]);
            return 1;
        }
        chosen.push_back(r);
    }
    if (chosen.empty()) {
        // Binding by reference matters: the stored pointers must refer to the table's entries, not
        // to a loop copy.
        for (const auto& r : soundsynth::recipes()) {
            chosen.push_back(&r);
        }
    }

    const std::filesystem::path out = first;
    std::error_code ec;
    // The error_code overload reports failure here instead of throwing; a directory that already
    // exists is not an error.
    std::filesystem::create_directories(out, ec);
    if (ec) {
        std::fprintf(stderr, "soundsynth: cannot create %s: %s\n", out.string().c_str(),
                     ec.message().c_str());
        return 1;
    }
    size_t totalBytes = 0;
    for (const auto* r : chosen) {
        const engine::AudioClip clip = toClip(soundsynth::render(*r));
        const auto file = out / (std::string(r->name) + ".wav");
        std::string error;
        // The first failed write ends the run, leaving files written earlier in place.
        if (!engine::writeWavFile(file, clip, error)) {
            std::fprintf(stderr, "soundsynth: %s\n", error.c_str());
            return 1;
        }
        // Counts the usual 44-byte PCM WAV header plus two bytes per mono sample, so one second
        // comes to 44144 bytes.
        totalBytes += 44 + clip.samples.size() * 2;
        std::printf("%-18.*s %6.2f s\n", static_cast<int>(r->name.size()), r->name.data(),
                    clip.length());
    }
    std::printf("%zu sounds, %.2f MB\n", chosen.size(), static_cast<double>(totalBytes) / 1e6);
    return 0;
}

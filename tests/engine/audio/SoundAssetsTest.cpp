// The sounds the game ships: every name the game plays exists, is a clip the engine reads, can be
// heard, and no two are the same sound under two names.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <filesystem>
#include <map>
#include <numbers>
#include <numeric>

#include "engine/audio/Wav.h"

using namespace engine;

namespace {

const std::filesystem::path kSounds = std::filesystem::path(VEXA_ASSETS) / "sounds";

// Names are file stems without ".wav". The first test opens each one, and the second needs at
// least this many clips in the folder, so a sound the game starts to play belongs here too.
const char* const kRequired[] = {
    "footstepWood1",   "footstepWood2",
    "footstepWood3",   "footstepGravel1",
    "footstepGravel2", "footstepGravel3",
    "footstepWater1",  "footstepWater2",
    "footstepWater3",  "doorOpen",
    "doorClose",       "doorLocked",
    "drawerOpen",      "drawerClose",
    "fallingObject",   "glassBreak",
    "bearTrapSnap",    "heartbeat",
    "windFall",        "splash",
    "caughtScream",    "hit",
    "pepperSpray",     "shotgunShot",
    "crossbowShot",    "clockRing",
    "pickUp",          "drop",
    "uiClick",         "music_calm",
    "music_chase",     "ambienceHouse",
    "creak",
};

// In-place radix-2 transform; the size of the vector must be a power of two. The result is not
// scaled by 1/n, which does no harm here because the fingerprint uses just the ratios between
// bands.
void fft(std::vector<std::complex<double>>& a) {
    const size_t n = a.size();
    // Puts the input in bit-reversed order, which the in-place passes below need. j follows i with
    // its bits mirrored: for n = 8, i = 1, 2, 3 gives j = 4, 2, 6.
    for (size_t i = 1, j = 0; i < n; ++i) {
        size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) {
            j ^= bit;
        }
        j ^= bit;
        // Swapping when i is the smaller index exchanges a pair once; without the test the pair
        // would be swapped back later.
        if (i < j) {
            std::swap(a[i], a[j]);
        }
    }
    // Each pass joins neighbouring transforms of len / 2 points into one of len points, with wk
    // stepping through the powers of the root w.
    for (size_t len = 2; len <= n; len <<= 1) {
        const auto w = std::polar(1.0, -2.0 * std::numbers::pi / static_cast<double>(len));
        for (size_t i = 0; i < n; i += len) {
            std::complex<double> wk(1.0);
            for (size_t k = 0; k < len / 2; ++k) {
                const auto u = a[i + k];
                const auto v = a[i + k + len / 2] * wk;
                a[i + k] = u + v;
                a[i + k + len / 2] = u - v;
                wk *= w;
            }
        }
    }
}

// What a listener tells sounds apart by, roughly: how long, which octaves carry the energy, and
// how the loudness moves over time.
std::vector<double> fingerprint(const AudioClip& clip) {
    // A power of two, as fft() requires. At 22050 Hz a bin is about 43 Hz wide.
    constexpr size_t kFrame = 512;
    constexpr size_t kFrames = 48; // spread over the clip
    constexpr size_t kBands = 8;   // octaves from ~86 Hz up
    constexpr size_t kSegments = 8;
    // The tiny starting value keeps the logarithm below finite for a band that gets no energy.
    std::vector<double> bands(kBands, 1e-12);
    std::vector<double> segments(kSegments, 0.0);
    const auto n = clip.samples.size();
    for (size_t i = 0; i < n; ++i) {
        const double x = clip.samples[i] / 32768.0;
        // Splits the clip into equal stretches of time: with n = 16000, sample 3000 gives 3000 * 8
        // / 16000 and lands in segment 1.
        segments[std::min(kSegments - 1, i * kSegments / n)] += x * x;
    }
    for (size_t f = 0; f < kFrames; ++f) {
        // Spaces the windows evenly, overlapping in short clips. With n = 5000 the last one starts
        // at 4488 and ends exactly at the clip's end. A clip of 512 samples or fewer starts at 0
        // each time, and the rest of the window stays zero.
        const size_t start = n > kFrame ? (n - kFrame) * f / (kFrames - 1) : 0;
        std::vector<std::complex<double>> a(kFrame);
        for (size_t i = 0; i < kFrame && start + i < n; ++i) {
            // The Hann window fades both ends of the cut-out towards zero, so the cut edges do not
            // smear energy over the other bins.
            const double hann =
                0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * static_cast<double>(i) / kFrame);
            a[i] = clip.samples[start + i] / 32768.0 * hann;
        }
        fft(a);
        // Bins 0 and 1 hold the constant offset and the lowest rumble. The upper half of the
        // spectrum mirrors the lower one for real input, so it would add nothing.
        for (size_t bin = 2; bin < kFrame / 2; ++bin) {
            // Each band is twice as wide as the one before: bins 2 and 3 go to band 0, bins 4 to 7
            // to band 1.
            const size_t band = std::min(kBands - 1, static_cast<size_t>(std::log2(bin / 2.0)));
            bands[band] += std::norm(a[bin]);
        }
    }
    // The logarithm makes the ratio of lengths count: 2 s against 1 s differs by 0.69, and so does
    // 20 s against 10 s.
    std::vector<double> out{std::log(clip.length())};
    const double total = std::accumulate(bands.begin(), bands.end(), 0.0);
    for (const double b : bands) {
        // Taking each band's share of the total removes the volume, so a louder copy of a sound
        // does not pass as a new one.
        out.push_back(std::log10(b / total)); // tenths of a decade per band
    }
    const double loudest = *std::max_element(segments.begin(), segments.end());
    for (const double s : segments) {
        // Relative to the loudest segment, so values run from 0 to 2. A segment with a quarter of
        // the loudest energy gives 1.
        out.push_back(std::sqrt(s / loudest) * 2.0);
    }
    return out;
}

// Euclidean distance. Both vectors must have the same length, which holds for fingerprints: 1
// length, 8 bands and 8 segments.
double distance(const std::vector<double>& a, const std::vector<double>& b) {
    double d = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        d += (a[i] - b[i]) * (a[i] - b[i]);
    }
    return std::sqrt(d);
}

} // namespace

TEST(SoundAssets, EveryRequiredSoundIsShippedAndAudible) {
    size_t totalBytes = 0;
    for (const char* name : kRequired) {
        SCOPED_TRACE(name);
        const auto file = kSounds / (std::string(name) + ".wav");
        std::string error;
        auto clip = readWavFile(file, error);
        ASSERT_TRUE(clip) << error;
        totalBytes += std::filesystem::file_size(file);
        EXPECT_EQ(clip->sampleRate, 22050);
        EXPECT_EQ(clip->channels, 1);
        EXPECT_GT(clip->length(), 0.02);
        EXPECT_LT(clip->length(), 30.0);
        int peak = 0;
        double energy = 0;
        for (const int16_t s : clip->samples) {
            // Widened to int before abs, so that -32768 becomes 32768 and counts as clipped.
            peak = std::max(peak, std::abs(static_cast<int>(s)));
            energy += (s / 32768.0) * (s / 32768.0);
        }
        // Mean power in decibels below full scale. The limit of -32 dB stands for an RMS amplitude
        // of about 823 out of 32768.
        const double rmsDb = 10.0 * std::log10(energy / static_cast<double>(clip->samples.size()));
        EXPECT_GT(peak, 16000) << "too quiet to hear";
        EXPECT_LT(peak, 32767) << "clipped";
        EXPECT_GT(rmsDb, -32.0) << "mostly silence";
        // Starts and ends on (near) silence: no click when it starts or stops.
        EXPECT_LT(std::abs(clip->samples.front()), 400);
        EXPECT_LT(std::abs(clip->samples.back()), 400);
    }
    EXPECT_LT(totalBytes, 8u * 1024 * 1024);
}

TEST(SoundAssets, NoTwoSoundsAreAlike) {
    std::map<std::string, std::vector<double>> prints;
    // Goes through the folder and not the list, so a shipped clip that is missing from the list is
    // compared as well.
    for (const auto& entry : std::filesystem::directory_iterator(kSounds)) {
        if (entry.path().extension() != ".wav") {
            continue;
        }
        std::string error;
        auto clip = readWavFile(entry.path(), error);
        ASSERT_TRUE(clip) << error;
        prints[entry.path().stem().string()] = fingerprint(*clip);
    }
    ASSERT_GE(prints.size(), std::size(kRequired));
    for (auto a = prints.begin(); a != prints.end(); ++a) {
        // Starting after a compares each pair once and no sound with itself; 33 sounds make 528
        // pairs.
        for (auto b = std::next(a); b != prints.end(); ++b) {
            const double d = distance(a->second, b->second);
            // The same recipe copied under another name (only its random seed changes) mostly
            // lands below 1; footstep variants sit above 1.1, unrelated sounds above 1.6.
            EXPECT_GT(d, 1.0) << a->first << " and " << b->first << " sound alike (" << d << ")";
        }
    }
}

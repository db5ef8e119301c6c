/*
 * Builds sounds as plain sample vectors: generators return a new signal, while filters, envelopes
 * and level changes rewrite one in place, and mix adds one signal into another. Pitched generators
 * keep a running phase in cycles, advance it by frequency over kRate for each sample and turn it
 * into a value through waveAt. The filters share one biquad that carries its history from sample
 * to sample. Randomness comes from the Rng the caller passes in, so each draw moves the state that
 * later building blocks see, and adding or reordering draws changes the sound.
 */
#include "tools/soundsynth/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace soundsynth {
namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// Only the fractional part of the phase counts, so callers may let it grow without wrapping.
// Subtracting the floor also handles negative phases: -0.25 becomes 0.75. The triangle starts at
// -1, crosses 0 at p = 0.25 and peaks at p = 0.5.
double waveAt(Wave w, double phase) { // phase in cycles
    const double p = phase - std::floor(phase);
    switch (w) {
    case Wave::Sine:
        return std::sin(kTwoPi * p);
    case Wave::Square:
        return p < 0.5 ? 1.0 : -1.0;
    case Wave::Saw:
        return 2.0 * p - 1.0;
    case Wave::Triangle:
        return p < 0.5 ? 4.0 * p - 1.0 : 3.0 - 4.0 * p;
    }
    return 0.0;
}

struct Biquad {
    // These defaults pass input through unchanged until design() runs.
    double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    // The last two inputs and outputs. Starting from zero treats the signal as preceded by
    // silence.
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;

    enum class Kind { Low, High, Band };
    // Replaces the coefficients but leaves the history alone, so a running filter can be retuned
    // without restarting. The centre is held between 10 Hz and 9922.5 Hz, below half the sample
    // rate, and q is floored to keep the division finite.
    void design(Kind kind, double hz, double q) {
        const double f = std::clamp(hz, 10.0, kRate * 0.45);
        const double w = kTwoPi * f / kRate;
        const double alpha = std::sin(w) / (2.0 * std::max(q, 0.05));
        const double c = std::cos(w);
        const double a0 = 1.0 + alpha;
        switch (kind) {
        case Kind::Low:
            b0 = (1.0 - c) / 2.0;
            b1 = 1.0 - c;
            b2 = b0;
            break;
        case Kind::High:
            b0 = (1.0 + c) / 2.0;
            b1 = -(1.0 + c);
            b2 = b0;
            break;
        case Kind::Band: // constant 0 dB peak gain
            b0 = alpha;
            b1 = 0.0;
            b2 = -alpha;
            break;
        }
        // Dividing by a0 makes the leading feedback coefficient 1, which is why run() has no a0
        // term.
        b0 /= a0;
        b1 /= a0;
        b2 /= a0;
        a1 = -2.0 * c / a0;
        a2 = (1.0 - alpha) / a0;
    }
    float run(float x) {
        const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        return static_cast<float>(y);
    }
};

void filter(Signal& s, Biquad::Kind kind, double hz, double q) {
    Biquad f;
    f.design(kind, hz, q);
    for (float& x : s) {
        x = f.run(x);
    }
}

} // namespace

Rng Rng::forName(std::string_view name) {
    uint64_t h = 0xcbf29ce484222325ull;
    for (const char c : name) {
        h ^= static_cast<uint8_t>(c);
        h *= 0x100000001b3ull;
    }
    return Rng(h);
}

uint64_t Rng::next() { // xorshift64*
    state_ ^= state_ >> 12;
    state_ ^= state_ << 25;
    state_ ^= state_ >> 27;
    return state_ * 0x2545F4914F6CDD1Dull;
}

double Rng::unit() {
    // Keeps the top 53 bits, as many as a double holds exactly, and scales by 2^-53. The largest
    // result is therefore just under 1.
    return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0);
}

double Rng::range(double lo, double hi) {
    return lo + (hi - lo) * unit();
}

size_t samplesFor(double seconds) {
    // Adding 0.5 before truncating rounds to the nearest sample: 0.004 s is 88.2 samples and gives
    // 88. Negative durations give 0.
    return static_cast<size_t>(std::max(seconds, 0.0) * kRate + 0.5);
}

double secondsOf(const Signal& s) {
    return static_cast<double>(s.size()) / kRate;
}

Signal silence(double seconds) {
    return Signal(samplesFor(seconds), 0.0f);
}

Signal noise(double seconds, Rng& rng) {
    Signal s(samplesFor(seconds));
    for (float& x : s) {
        x = static_cast<float>(rng.bipolar());
    }
    return s;
}

Signal tone(double seconds, double hz, Wave wave) {
    return sweep(seconds, hz, hz, wave);
}

// The ratio form multiplies the pitch by a constant factor per sample, so equal times cover equal
// musical intervals. It needs nonzero frequencies of the same sign. Summing phase, rather than
// computing hz * t, keeps the wave continuous while hz changes.
Signal sweep(double seconds, double fromHz, double toHz, Wave wave) {
    Signal s(samplesFor(seconds));
    double phase = 0;
    const double n = static_cast<double>(std::max<size_t>(s.size(), 1));
    for (size_t i = 0; i < s.size(); ++i) {
        s[i] = static_cast<float>(waveAt(wave, phase));
        const double hz = fromHz * std::pow(toHz / fromHz, static_cast<double>(i) / n);
        phase += hz / kRate;
    }
    return s;
}

Signal vibrato(double seconds, double fromHz, double toHz, double rateHz, double depthSemitones,
               Wave wave) {
    Signal s(samplesFor(seconds));
    double phase = 0;
    const double n = static_cast<double>(std::max<size_t>(s.size(), 1));
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double hz = fromHz * std::pow(toHz / fromHz, static_cast<double>(i) / n);
        s[i] = static_cast<float>(waveAt(wave, phase));
        // The wobble is applied in semitones, so it bends equally far up and down in pitch around
        // the gliding centre.
        phase += note(hz, depthSemitones * std::sin(kTwoPi * rateHz * t)) / kRate;
    }
    return s;
}

Signal pluck(double seconds, double hz, double damping, Rng& rng) {
    Signal s(samplesFor(seconds));
    // The delay line holds one cycle, truncated to whole samples: 440 Hz gives 50. At least two
    // slots are needed so that the averaging below has a distinct neighbour.
    const size_t period = std::max<size_t>(2, static_cast<size_t>(kRate / hz));
    std::vector<double> line(period);
    for (double& v : line) {
        v = rng.bipolar();
    }
    size_t at = 0;
    for (float& x : s) {
        const size_t nextAt = (at + 1) % period;
        const double out = line[at];
        // Averaging neighbours removes high frequencies faster than low ones on each trip round
        // the line, so the noise burst mellows into a tone. Damping below 1 shortens the ring
        // further.
        line[at] = damping * 0.5 * (line[at] + line[nextAt]);
        x = static_cast<float>(out);
        at = nextAt;
    }
    return s;
}

Signal stickSlip(double seconds, double fromHz, double toHz, Rng& rng) {
    Signal s(samplesFor(seconds));
    double phase = 0;
    double wander = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / std::max<size_t>(s.size(), 1);
        // The rate drifts along the glide with a slow random wobble, as wood under load does.
        wander = 0.999 * wander + 0.001 * rng.bipolar() * 40.0;
        // The wander typically stays around half a unit, shifting the rate by roughly a quarter of
        // fromHz. The 5 Hz floor keeps the phase moving forward when it swings low.
        const double hz = std::max(5.0, fromHz + (toHz - fromHz) * t + wander * fromHz * 0.5);
        phase += hz / kRate;
        if (phase >= 1.0) {
            phase -= 1.0;
            // One click is a single sample between 0.6 and 1.0; the rest stay zero. At a steady 50
            // Hz that is one click every 441 samples.
            s[i] = static_cast<float>(0.6 + 0.4 * rng.unit());
        }
    }
    return s;
}

Signal grains(double seconds, double perSecond, double grainSeconds, Rng& rng) {
    // The extra tail leaves room for grains that start near the end. Grains can last 1.5 times
    // grainSeconds, and mix grows the signal if one still overruns.
    Signal s = silence(seconds + grainSeconds);
    const size_t count = static_cast<size_t>(perSecond * seconds);
    for (size_t k = 0; k < count; ++k) {
        Signal g = noise(grainSeconds * rng.range(0.5, 1.5), rng);
        decay(g, 0.0005, grainSeconds * 0.3);
        mix(s, g, rng.range(0.0, seconds), rng.range(0.3, 1.0));
    }
    return s;
}

void lowpass(Signal& s, double hz, double q) {
    filter(s, Biquad::Kind::Low, hz, q);
}

void highpass(Signal& s, double hz, double q) {
    filter(s, Biquad::Kind::High, hz, q);
}

void bandpass(Signal& s, double hz, double q) {
    filter(s, Biquad::Kind::Band, hz, q);
}

void sweepBandpass(Signal& s, double fromHz, double toHz, double q) {
    Biquad f;
    const double n = static_cast<double>(std::max<size_t>(s.size(), 1));
    for (size_t i = 0; i < s.size(); ++i) {
        // Index 0 passes this test, so the filter is designed before its first sample.
        if (i % 32 == 0) { // redesigning every few samples is smooth enough and keeps state
            f.design(Biquad::Kind::Band,
                     fromHz * std::pow(toHz / fromHz, static_cast<double>(i) / n), q);
        }
        s[i] = f.run(s[i]);
    }
}

void decay(Signal& s, double attack, double timeConstant) {
    const size_t a = samplesFor(attack);
    for (size_t i = 0; i < s.size(); ++i) {
        double e;
        if (i < a) {
            e = static_cast<double>(i) / static_cast<double>(a);
        } else {
            // Counting from the end of the attack makes the curve start at exactly 1, then fall to
            // about 0.37 after one time constant. With no attack samples the ramp branch, and its
            // division by a, is never reached.
            e = std::exp(-static_cast<double>(i - a) / (timeConstant * kRate));
        }
        s[i] = static_cast<float>(s[i] * e);
    }
}

void swell(Signal& s, double attack, double release) {
    const size_t a = samplesFor(attack);
    const size_t r = samplesFor(release);
    for (size_t i = 0; i < s.size(); ++i) {
        double e = 1.0;
        if (i < a) {
            e = static_cast<double>(i) / static_cast<double>(a);
        }
        const size_t left = s.size() - i;
        if (left < r) {
            // Taking the smaller ramp lets attack and release overlap in a short signal without a
            // jump.
            e = std::min(e, static_cast<double>(left) / static_cast<double>(r));
        }
        s[i] = static_cast<float>(s[i] * e);
    }
}

void fadeEdges(Signal& s, double seconds) {
    swell(s, seconds, seconds);
}

void gain(Signal& s, double g) {
    for (float& x : s) {
        x = static_cast<float>(x * g);
    }
}

void mix(Signal& into, const Signal& part, double atSeconds, double g) {
    const size_t at = samplesFor(atSeconds);
    if (into.size() < at + part.size()) {
        into.resize(at + part.size(), 0.0f);
    }
    for (size_t i = 0; i < part.size(); ++i) {
        into[at + i] += static_cast<float>(part[i] * g);
    }
}

void normalize(Signal& s, double peak) {
    float top = 0;
    for (const float x : s) {
        top = std::max(top, std::abs(x));
    }
    // A silent or empty signal has no peak to scale by and is left as it is.
    if (top > 0) {
        gain(s, peak / top);
    }
}

void saturate(Signal& s, double drive) {
    // Dividing by tanh(drive) keeps full scale at full scale while lifting quieter samples: with
    // drive 2, 0.5 becomes about 0.79. Drive must be nonzero.
    const double norm = std::tanh(drive);
    for (float& x : s) {
        x = static_cast<float>(std::tanh(drive * x) / norm);
    }
}

double note(double hz, double semitones) {
    return hz * std::pow(2.0, semitones / 12.0);
}

} // namespace soundsynth

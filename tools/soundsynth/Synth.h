#pragma once
// Building blocks of the game's procedural sounds: noise, tones, sweeps, plucked strings, filters
// and envelopes over mono float signals at one sample rate. Everything is deterministic: a recipe
// gets its own seeded generator, so regenerating the sounds reproduces the committed files.
#include <cstdint>
#include <string_view>
#include <vector>

namespace soundsynth {

inline constexpr int kRate = 22050;

using Signal = std::vector<float>;

class Rng {
public:
    explicit Rng(uint64_t seed) : state_(seed ? seed : 0x9E3779B97F4A7C15ull) {}
    static Rng forName(std::string_view name); // FNV-1a of the name
    uint64_t next();
    double unit();                      // [0, 1)
    double range(double lo, double hi); // [lo, hi)
    double bipolar() { return unit() * 2.0 - 1.0; }

private:
    uint64_t state_;
};

enum class Wave { Sine, Square, Saw, Triangle };

size_t samplesFor(double seconds);
double secondsOf(const Signal& s);

Signal silence(double seconds);
Signal noise(double seconds, Rng& rng);
// A steady tone.
Signal tone(double seconds, double hz, Wave wave = Wave::Sine);
// A tone gliding exponentially from one pitch to another.
Signal sweep(double seconds, double fromHz, double toHz, Wave wave = Wave::Sine);
// A tone gliding from one pitch to another with vibrato (depth in semitones).
Signal vibrato(double seconds, double fromHz, double toHz, double rateHz, double depthSemitones,
               Wave wave = Wave::Saw);
// A plucked string (Karplus-Strong): bright attack, decaying ring.
Signal pluck(double seconds, double hz, double damping, Rng& rng);
// Stick-slip friction: a train of clicks whose rate wanders between two values (creaks).
Signal stickSlip(double seconds, double fromHz, double toHz, Rng& rng);
// Short random grains (gravel, crackle) at `perSecond` on average.
Signal grains(double seconds, double perSecond, double grainSeconds, Rng& rng);

// Filters in place (second-order, RBJ biquads).
void lowpass(Signal& s, double hz, double q = 0.707);
void highpass(Signal& s, double hz, double q = 0.707);
void bandpass(Signal& s, double hz, double q);
// A bandpass whose centre glides from one frequency to another over the signal.
void sweepBandpass(Signal& s, double fromHz, double toHz, double q);

// Linear attack, then exponential decay with the given time constant (seconds).
void decay(Signal& s, double attack, double timeConstant);
// Attack, hold at full, release to zero at the end (all in seconds).
void swell(Signal& s, double attack, double release);
// Short fades at both ends so a clip starts and ends on silence.
void fadeEdges(Signal& s, double seconds = 0.004);
void gain(Signal& s, double g);
// Adds `part` into `into` starting at `atSeconds`, growing `into` when needed.
void mix(Signal& into, const Signal& part, double atSeconds, double g = 1.0);
// Scales so the loudest sample reaches `peak`.
void normalize(Signal& s, double peak);
// Soft saturation, for loud sounds.
void saturate(Signal& s, double drive);

// Semitone steps from a frequency.
double note(double hz, double semitones);

} // namespace soundsynth

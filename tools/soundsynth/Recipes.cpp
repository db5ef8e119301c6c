#include "tools/soundsynth/Recipes.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace soundsynth {
namespace {

// ---- shared pieces -----------------------------------------------------------------------------

// A low body knock: a falling sine under a short burst of filtered noise.
Signal thump(double hz, double seconds, double noiseHz, Rng& rng) {
    Signal body = sweep(seconds, hz * 1.6, hz, Wave::Sine);
    decay(body, 0.002, seconds * 0.25);
    Signal crack = noise(seconds * 0.5, rng);
    lowpass(crack, noiseHz);
    decay(crack, 0.0005, seconds * 0.06);
    mix(body, crack, 0, 0.8);
    return body;
}

// A tiny sharp click (latches, switches).
Signal click(double hz, double seconds, Rng& rng) {
    Signal c = noise(seconds, rng);
    bandpass(c, hz, 3.0);
    decay(c, 0.0002, seconds * 0.2);
    Signal ring = tone(seconds, hz * 0.75);
    decay(ring, 0.0002, seconds * 0.15);
    mix(c, ring, 0, 0.5);
    return c;
}

// Inharmonic partials ringing down: metal and glass.
Signal ring(const std::vector<double>& partials, double seconds, double timeConstant) {
    Signal s = silence(seconds);
    for (size_t i = 0; i < partials.size(); ++i) {
        Signal p = tone(seconds, partials[i]);
        decay(p, 0.0005, timeConstant / (1.0 + 0.5 * static_cast<double>(i)));
        mix(s, p, 0, 1.0 / (1.0 + static_cast<double>(i) * 0.6));
    }
    return s;
}

// Wooden friction: stick-slip clicks through the resonances of a board.
Signal creakOf(double seconds, double fromHz, double toHz, double bodyHz, Rng& rng) {
    Signal pulses = stickSlip(seconds, fromHz, toHz, rng);
    Signal a = pulses;
    bandpass(a, bodyHz, 8.0);
    Signal b = pulses;
    bandpass(b, bodyHz * 2.3, 10.0);
    Signal c = pulses;
    bandpass(c, bodyHz * 4.1, 12.0);
    mix(a, b, 0, 0.7);
    mix(a, c, 0, 0.4);
    swell(a, seconds * 0.15, seconds * 0.3);
    return a;
}

// Rising bubbles over water.
void addBubbles(Signal& s, int count, double from, double to, double span, Rng& rng) {
    for (int i = 0; i < count; ++i) {
        const double hz = rng.range(from, to);
        const double len = rng.range(0.03, 0.08);
        Signal b = sweep(len, hz, hz * rng.range(1.6, 2.4));
        decay(b, 0.002, len * 0.35);
        mix(s, b, rng.range(0.0, span), rng.range(0.15, 0.4));
    }
}

// ---- footsteps: three variants per floor, each a slightly different foot and board -------------

enum class Floor { Wood, Gravel, Water };

Signal footstep(Floor floor, int variant, Rng& rng) {
    // Variants differ in the foot (weight, timing) and in the spot stepped on (pitch, brightness),
    // more than chance alone would make them.
    const double v = static_cast<double>(variant);
    switch (floor) {
    case Floor::Wood: {
        // Heel then toe on hollow boards.
        Signal s = thump(125.0 + 55.0 * v, 0.2 + 0.04 * v, 1100.0 + 600.0 * v, rng);
        Signal toe = thump(170.0 + 50.0 * v, 0.12, 2200.0, rng);
        mix(s, toe, 0.06 + 0.03 * v, 0.3 + 0.2 * v);
        Signal board = s;
        bandpass(board, 360.0 + 170.0 * v, 6.0);
        mix(s, board, 0, 0.8);
        return s;
    }
    case Floor::Gravel: {
        // Many small stones shifting, bright and scattered.
        Signal s = grains(0.17 + 0.06 * v, 200.0 + 130.0 * v, 0.006, rng);
        bandpass(s, 1900.0 + 1300.0 * v, 0.9);
        swell(s, 0.015, 0.1 + 0.03 * v);
        Signal press = thump(80.0 + 20.0 * v, 0.15, 700.0, rng);
        mix(s, press, 0, 0.2 + 0.2 * v);
        return s;
    }
    case Floor::Water: {
        // A foot into shallow water: a wet slap, a swash, bubbles.
        Signal s = noise(0.32 + 0.09 * v, rng);
        sweepBandpass(s, 2000.0 - 450.0 * v, 450.0 + 150.0 * v, 1.2);
        decay(s, 0.01, 0.07 + 0.04 * v);
        addBubbles(s, 4 + variant * 4, 300.0 + 120.0 * v, 1000.0, 0.25, rng);
        return s;
    }
    }
    return {};
}

// ---- doors, drawers, objects ------------------------------------------------------------------

Signal doorOpen(Rng& rng) {
    Signal s = click(2400.0, 0.05, rng);
    gain(s, 0.25);
    Signal hinge = creakOf(1.1, 28.0, 75.0, 520.0, rng);
    mix(s, hinge, 0.06, 1.0);
    return s;
}

Signal doorClose(Rng& rng) {
    Signal s = creakOf(0.35, 60.0, 35.0, 480.0, rng);
    gain(s, 0.35);
    Signal slam = thump(70.0, 0.55, 900.0, rng);
    mix(s, slam, 0.3, 1.0);
    Signal latch = click(2800.0, 0.05, rng);
    mix(s, latch, 0.31, 0.6);
    return s;
}

Signal doorLocked(Rng& rng) {
    // The handle tried three times against the bolt: metal knocks and a short rattle.
    Signal s = silence(0.6);
    for (int i = 0; i < 3; ++i) {
        Signal k = ring({1650.0, 2710.0, 4120.0}, 0.12, 0.025);
        Signal knock = thump(110.0, 0.1, 1800.0, rng);
        mix(k, knock, 0, 0.8);
        mix(s, k, 0.02 + 0.16 * i, i == 1 ? 1.0 : 0.75);
    }
    return s;
}

Signal drawerOpen(Rng& rng) {
    // Wood sliding on wood, speeding up, then the stop.
    Signal slide = noise(0.45, rng);
    sweepBandpass(slide, 500.0, 1100.0, 2.0);
    Signal rumble = stickSlip(0.45, 90.0, 180.0, rng);
    lowpass(rumble, 900.0);
    mix(slide, rumble, 0, 0.6);
    swell(slide, 0.12, 0.06);
    Signal stop = thump(180.0, 0.12, 1500.0, rng);
    mix(slide, stop, 0.43, 0.7);
    return slide;
}

Signal drawerClose(Rng& rng) {
    Signal slide = noise(0.22, rng);
    sweepBandpass(slide, 1000.0, 450.0, 2.0);
    swell(slide, 0.02, 0.05);
    gain(slide, 0.6);
    Signal shut = thump(120.0, 0.3, 1200.0, rng);
    mix(slide, shut, 0.2, 1.0);
    return slide;
}

Signal fallingObject(Rng& rng) {
    // A heavy thing hits the floor and bounces twice.
    Signal s = thump(65.0, 0.6, 1100.0, rng);
    Signal b1 = thump(85.0, 0.3, 1500.0, rng);
    Signal b2 = thump(95.0, 0.2, 1800.0, rng);
    mix(s, b1, 0.32, 0.45);
    mix(s, b2, 0.55, 0.2);
    Signal rattle = grains(0.3, 120.0, 0.004, rng);
    bandpass(rattle, 1800.0, 1.5);
    mix(s, rattle, 0.05, 0.25);
    return s;
}

Signal glassBreak(Rng& rng) {
    Signal s = noise(0.08, rng);
    highpass(s, 1500.0);
    decay(s, 0.0005, 0.02);
    for (int i = 0; i < 40; ++i) {
        const double t = rng.range(0.0, 0.9) * rng.unit(); // shards cluster at the start
        const double hz = rng.range(2800.0, 7500.0);
        Signal shard = ring({hz, hz * 1.47, hz * 2.09}, 0.2, rng.range(0.02, 0.07));
        mix(s, shard, 0.01 + t, rng.range(0.1, 0.35));
    }
    return s;
}

Signal bearTrapSnap(Rng& rng) {
    // Jaws slam shut: a hard crack, steel ringing, the spring twanging on.
    Signal s = noise(0.03, rng);
    decay(s, 0.0002, 0.006);
    Signal steel = ring({523.0, 1374.0, 2461.0, 3907.0}, 0.9, 0.25);
    mix(s, steel, 0.002, 0.7);
    Signal spring = vibrato(0.7, 95.0, 95.0, 11.0, 0.6, Wave::Saw);
    lowpass(spring, 1200.0);
    decay(spring, 0.005, 0.18);
    mix(s, spring, 0.01, 0.4);
    return s;
}

// ---- the body and the air ---------------------------------------------------------------------

Signal heartbeat(Rng& rng) {
    // "Lub-dub", then rest: loops at 75 beats per minute. Saturated so that its overtones carry
    // on a phone's small speaker, which cannot play the fundamental.
    Signal s = silence(0.8);
    Signal lub = thump(62.0, 0.18, 420.0, rng);
    Signal dub = thump(78.0, 0.14, 520.0, rng);
    mix(s, lub, 0.0, 1.0);
    mix(s, dub, 0.24, 0.75);
    s.resize(samplesFor(0.8));
    saturate(s, 3.0);
    lowpass(s, 900.0);
    return s;
}

Signal windFall(Rng& rng) {
    // Air rushing past a falling body: a swelling, rising then fading howl.
    Signal s = noise(2.6, rng);
    sweepBandpass(s, 300.0, 1600.0, 3.0);
    Signal low = noise(2.6, rng);
    lowpass(low, 250.0);
    mix(s, low, 0, 0.5);
    swell(s, 1.6, 0.8);
    return s;
}

Signal splash(Rng& rng) {
    Signal s = noise(0.9, rng);
    lowpass(s, 3200.0);
    decay(s, 0.005, 0.16);
    Signal plunge = thump(60.0, 0.3, 500.0, rng);
    mix(s, plunge, 0, 0.6);
    addBubbles(s, 18, 300.0, 1100.0, 0.7, rng);
    return s;
}

Signal caughtScream(Rng& rng) {
    // A rising, shaking voice through three vowel formants, with breath.
    Signal voice = vibrato(1.3, 420.0, 760.0, 7.0, 0.8, Wave::Saw);
    Signal a = voice;
    sweepBandpass(a, 700.0, 950.0, 5.0);
    Signal b = voice;
    sweepBandpass(b, 1150.0, 1400.0, 6.0);
    Signal c = voice;
    bandpass(c, 2600.0, 7.0);
    mix(a, b, 0, 0.8);
    mix(a, c, 0, 0.5);
    Signal breath = noise(1.3, rng);
    bandpass(breath, 1800.0, 1.0);
    mix(a, breath, 0, 0.08);
    swell(a, 0.08, 0.35);
    saturate(a, 2.0);
    return a;
}

Signal hit(Rng& rng) {
    Signal s = thump(95.0, 0.3, 2500.0, rng);
    saturate(s, 2.5);
    return s;
}

Signal pepperSpray(Rng& rng) {
    // Valve click, then a pressurised hiss that sputters out.
    Signal s = click(3200.0, 0.03, rng);
    Signal hiss = noise(1.0, rng);
    highpass(hiss, 3500.0);
    swell(hiss, 0.03, 0.35);
    Signal sputter = grains(0.3, 70.0, 0.01, rng);
    highpass(sputter, 2500.0);
    mix(hiss, sputter, 0.7, 0.5);
    mix(s, hiss, 0.02, 0.8);
    return s;
}

Signal shotgunShot(Rng& rng) {
    // Blast, body kick and the room's tail.
    Signal blast = noise(0.2, rng);
    lowpass(blast, 5000.0);
    decay(blast, 0.0005, 0.03);
    Signal kick = sweep(0.35, 140.0, 45.0);
    decay(kick, 0.001, 0.09);
    Signal tail = noise(1.2, rng);
    lowpass(tail, 900.0);
    decay(tail, 0.02, 0.3);
    Signal s = blast;
    mix(s, kick, 0, 1.2);
    mix(s, tail, 0.01, 0.45);
    saturate(s, 3.0);
    return s;
}

Signal crossbowShot(Rng& rng) {
    // The string released (a low pluck) and the bolt whistling away.
    Signal s = pluck(0.5, 98.0, 0.995, rng);
    lowpass(s, 2500.0);
    Signal snap = click(1800.0, 0.02, rng);
    mix(s, snap, 0, 0.6);
    Signal whoosh = noise(0.5, rng);
    sweepBandpass(whoosh, 2500.0, 700.0, 4.0);
    swell(whoosh, 0.05, 0.3);
    mix(s, whoosh, 0.03, 0.5);
    return s;
}

Signal clockRing(Rng& rng) {
    // An alarm clock: the hammer between two bells, sixteen strikes a second.
    Signal s = silence(2.0);
    for (int i = 0; i < 30; ++i) {
        const bool left = i % 2 == 0;
        Signal bell = ring(left ? std::vector<double>{2093.0, 5021.0, 6880.0}
                                : std::vector<double>{2349.0, 5610.0, 7310.0},
                           0.25, 0.08);
        Signal strike = click(4000.0, 0.01, rng);
        mix(bell, strike, 0, 0.3);
        mix(s, bell, 0.0625 * i, 0.8);
    }
    swell(s, 0.005, 0.25);
    return s;
}

// ---- the interface ----------------------------------------------------------------------------

Signal pickUp(Rng&) {
    // Two bright notes going up.
    Signal s = silence(0.4);
    Signal a = tone(0.18, 659.3, Wave::Triangle);
    decay(a, 0.003, 0.06);
    Signal b = tone(0.3, 987.8, Wave::Triangle);
    decay(b, 0.003, 0.09);
    mix(s, a, 0.0, 0.8);
    mix(s, b, 0.08, 0.9);
    return s;
}

Signal drop(Rng& rng) {
    // A note falling away, and a soft thunk.
    Signal s = sweep(0.3, 520.0, 220.0, Wave::Triangle);
    decay(s, 0.003, 0.08);
    Signal thunk = thump(130.0, 0.15, 1000.0, rng);
    mix(s, thunk, 0.12, 0.7);
    return s;
}

Signal uiClick(Rng& rng) {
    Signal s = click(1500.0, 0.04, rng);
    Signal tick = tone(0.03, 1200.0, Wave::Square);
    lowpass(tick, 3000.0);
    decay(tick, 0.0005, 0.006);
    mix(s, tick, 0, 0.5);
    return s;
}

// ---- music and ambience -----------------------------------------------------------------------

// A soft pad note: detuned sines, slow in and out.
Signal pad(double hz, double seconds) {
    Signal s = tone(seconds, hz);
    Signal d = tone(seconds, hz * 1.004);
    mix(s, d, 0, 0.8);
    Signal o = tone(seconds, hz * 2.0, Wave::Triangle);
    mix(s, o, 0, 0.15);
    swell(s, seconds * 0.35, seconds * 0.4);
    return s;
}

// A music-box note.
Signal chime(double hz, double seconds) {
    Signal s = tone(seconds, hz);
    Signal h = tone(seconds, hz * 3.0);
    mix(s, h, 0, 0.25);
    decay(s, 0.003, seconds * 0.3);
    return s;
}

Signal musicCalm(Rng&) {
    // Four bars of slow minor chords (Am, F, C, E), a music box wandering over them; loops.
    constexpr double kBar = 4.0;
    const double a3 = 220.0;
    const std::array<std::array<double, 3>, 4> chords{{
        {0, 3, 7},   // A minor
        {-4, 0, 3},  // F major
        {3, 7, 10},  // C major
        {-5, -1, 2}, // E major
    }};
    const std::array<double, 16> melody{12, 15, 19, 15, 8,  12, 15, 12,
                                        10, 15, 19, 22, 11, 14, 19, 14};
    Signal s = silence(kBar * 4);
    for (size_t bar = 0; bar < chords.size(); ++bar) {
        for (const double st : chords[bar]) {
            mix(s, pad(note(a3 * 0.5, st), kBar), kBar * static_cast<double>(bar), 0.22);
        }
        for (size_t k = 0; k < 4; ++k) {
            const double at = kBar * static_cast<double>(bar) + static_cast<double>(k);
            mix(s, chime(note(a3, melody[bar * 4 + k]), 1.2), at + 0.02, 0.18);
        }
    }
    s.resize(samplesFor(kBar * 4));
    lowpass(s, 3500.0);
    return s;
}

Signal musicNightmare(Rng& rng) {
    // The calm music's night turned bad: a low drone under slow chords a tritone apart, a detuned
    // music box falling out of time over them and a heartbeat of a kick; loops.
    constexpr double kBar = 5.0;
    const double a2 = 110.0;
    const std::array<std::array<double, 3>, 4> chords{{
        {0, 3, 6},  // A diminished
        {6, 9, 12}, // E-flat diminished, a tritone off
        {-1, 3, 6}, // G-sharp against it
        {1, 4, 7},  // B-flat minor, a semitone up
    }};
    const std::array<double, 16> melody{12, 11, 15, 6, 13, 12, 9, 18, 11, 15, 14, 6, 12, 13, 7, 0};
    Signal s = silence(kBar * 4);
    mix(s, pad(a2 * 0.5, kBar * 4), 0, 0.3);
    for (size_t bar = 0; bar < chords.size(); ++bar) {
        for (const double st : chords[bar]) {
            mix(s, pad(note(a2, st), kBar), kBar * static_cast<double>(bar), 0.18);
        }
        for (size_t k = 0; k < 4; ++k) {
            const double at = kBar * static_cast<double>(bar) + 1.2 * static_cast<double>(k) +
                              rng.range(0.0, 0.25);
            mix(s, chime(note(a2 * 2.0, melody[bar * 4 + k] + rng.range(-0.3, 0.3)), 1.6), at,
                0.16);
        }
        Signal beat = sweep(0.3, 70.0, 38.0);
        decay(beat, 0.002, 0.09);
        mix(s, beat, kBar * static_cast<double>(bar), 0.5);
        mix(s, beat, kBar * static_cast<double>(bar) + 0.35, 0.35);
    }
    s.resize(samplesFor(kBar * 4));
    lowpass(s, 2800.0);
    return s;
}

Signal musicChase(Rng& rng) {
    // 150 beats per minute: driving bass eighths, kick, hats, a shrieking string tremolo on top.
    constexpr double kBeat = 60.0 / 150.0;
    constexpr int kBeats = 16;
    Signal s = silence(kBeat * kBeats);
    const std::array<double, 4> roots{0, 0, 1, -1}; // E, E, F, D#: semitones over E1
    for (int b = 0; b < kBeats; ++b) {
        const double t = kBeat * b;
        const double root = note(41.2, roots[static_cast<size_t>(b / 4)]);
        for (int e = 0; e < 2; ++e) {
            Signal bass = tone(kBeat * 0.45, root * 2.0, Wave::Saw);
            lowpass(bass, 600.0, 2.0);
            decay(bass, 0.002, kBeat * 0.25);
            mix(s, bass, t + e * kBeat * 0.5, 0.45);
        }
        Signal kick = sweep(0.18, 120.0, 45.0);
        decay(kick, 0.001, 0.05);
        mix(s, kick, t, 0.8);
        Signal hat = noise(0.05, rng);
        highpass(hat, 7000.0);
        decay(hat, 0.0005, 0.012);
        mix(s, hat, t + kBeat * 0.5, 0.3);
    }
    Signal strings = vibrato(kBeat * kBeats, note(329.6, 1), note(329.6, 1), 12.0, 0.25, Wave::Saw);
    Signal tremolo = tone(kBeat * kBeats, 10.0);
    for (size_t i = 0; i < strings.size(); ++i) {
        strings[i] *= 0.6f + 0.4f * tremolo[i];
    }
    bandpass(strings, 1400.0, 1.5);
    mix(s, strings, 0, 0.25);
    return s;
}

Signal ambienceHouse(Rng& rng) {
    // An old house at night: a low room tone, a mains hum, a far board settling now and then.
    constexpr double kLength = 12.0;
    Signal s = noise(kLength, rng);
    lowpass(s, 140.0);
    gain(s, 2.0);
    Signal hum = tone(kLength, 50.0);
    Signal hum2 = tone(kLength, 100.0);
    mix(hum, hum2, 0, 0.3);
    mix(s, hum, 0, 0.05);
    for (const double at : {2.5, 7.8}) {
        Signal far = creakOf(0.7, 30.0, 55.0, 380.0, rng);
        lowpass(far, 1200.0);
        mix(s, far, at, 0.12);
    }
    s.resize(samplesFor(kLength));
    return s;
}

Signal creak(Rng& rng) {
    return creakOf(0.9, 35.0, 90.0, 610.0, rng);
}

// ---- traps, house machines and the night outside ------------------------------------------------

Signal trapRelease(Rng& rng) {
    // Jaws prised open: a spring groaning as it is forced, then a loose metal clatter.
    Signal s = sweep(0.9, 70.0, 140.0, Wave::Saw);
    lowpass(s, 900.0, 3.0);
    swell(s, 0.3, 0.2);
    Signal clank = ring({611.0, 1590.0, 2890.0}, 0.6, 0.12);
    mix(s, clank, 0.85, 0.8);
    Signal rattle = grains(0.35, 40.0, 0.01, rng);
    bandpass(rattle, 2400.0, 2.0);
    mix(s, rattle, 0.9, 0.3);
    return s;
}

Signal trapReleaseOrganic(Rng& rng) {
    // The living trap let go: a wet tearing and a low animal moan.
    Signal tear = noise(0.8, rng);
    sweepBandpass(tear, 400.0, 1500.0, 4.0);
    swell(tear, 0.1, 0.3);
    Signal moan = vibrato(1.1, 110.0, 80.0, 5.0, 0.7, Wave::Saw);
    bandpass(moan, 500.0, 3.0);
    swell(moan, 0.2, 0.5);
    mix(tear, moan, 0.2, 0.7);
    return tear;
}

Signal freezeHiss(Rng& rng) {
    // Freezing gas bursting out: a sharp hiss that thins out, with frost crackle.
    Signal s = noise(2.0, rng);
    highpass(s, 3000.0);
    decay(s, 0.01, 0.6);
    Signal crackle = grains(1.8, 60.0, 0.004, rng);
    highpass(crackle, 5000.0);
    mix(s, crackle, 0.1, 0.35);
    return s;
}

Signal iceBreak(Rng& rng) {
    // Ice cracking off a body: splintering cracks and glassy tinkles.
    Signal s = silence(1.0);
    for (int i = 0; i < 7; ++i) {
        Signal crack = noise(0.05, rng);
        bandpass(crack, rng.range(1500.0, 4000.0), 2.0);
        decay(crack, 0.0003, 0.01);
        mix(s, crack, 0.05 * i + rng.range(0.0, 0.04), 0.8);
    }
    for (int i = 0; i < 14; ++i) {
        const double hz = rng.range(3000.0, 6500.0);
        Signal bit = ring({hz, hz * 1.53}, 0.15, 0.03);
        mix(s, bit, rng.range(0.2, 0.8), 0.2);
    }
    return s;
}

Signal explosion(Rng& rng) {
    // A gas can going up: a deep boom, the blast of air and debris raining down.
    Signal s = thump(45.0, 1.6, 900.0, rng);
    Signal blast = noise(2.4, rng);
    lowpass(blast, 1800.0);
    decay(blast, 0.002, 0.45);
    mix(s, blast, 0, 1.0);
    Signal debris = grains(1.6, 25.0, 0.02, rng);
    bandpass(debris, 1200.0, 1.5);
    mix(s, debris, 0.5, 0.25);
    saturate(s, 2.5);
    return s;
}

Signal plankOff(Rng& rng) {
    // A board wrenched off its bar: a screech of nails, then the board hitting the floor.
    Signal s = creakOf(0.6, 80.0, 160.0, 900.0, rng);
    Signal fall = thump(95.0, 0.4, 1500.0, rng);
    mix(s, fall, 0.75, 0.9);
    Signal bounce = thump(110.0, 0.25, 1700.0, rng);
    mix(s, bounce, 0.95, 0.4);
    return s;
}

Signal guillotineCut(Rng& rng) {
    // The blade: a scrape down its rails, a thick chop and the thud of wood.
    Signal scrape = noise(0.35, rng);
    sweepBandpass(scrape, 2500.0, 5000.0, 6.0);
    swell(scrape, 0.25, 0.05);
    Signal chop = thump(70.0, 0.5, 1200.0, rng);
    mix(scrape, chop, 0.35, 1.0);
    Signal squelch = noise(0.3, rng);
    lowpass(squelch, 700.0);
    decay(squelch, 0.002, 0.08);
    mix(scrape, squelch, 0.37, 0.5);
    return scrape;
}

Signal nightAmbience(Rng& rng) {
    // Outside at night: wind in the trees rising and falling, a far owl twice.
    constexpr double kLength = 14.0;
    Signal s = noise(kLength, rng);
    bandpass(s, 500.0, 0.7);
    Signal gust = tone(kLength, 1.0 / 7.0);
    for (size_t i = 0; i < s.size(); ++i) {
        s[i] *= 0.55f + 0.45f * gust[i];
    }
    for (const double at : {3.0, 9.5}) {
        for (int h = 0; h < 2; ++h) {
            Signal hoot = sweep(0.35, 420.0, 380.0);
            swell(hoot, 0.05, 0.2);
            mix(s, hoot, at + h * 0.5, 0.25);
        }
    }
    s.resize(samplesFor(kLength));
    return s;
}

Signal crickets(Rng& rng) {
    // Crickets: chirps of a high carrier pulsing in threes, a few insects out of step.
    constexpr double kLength = 6.0;
    Signal s = silence(kLength);
    for (int insect = 0; insect < 3; ++insect) {
        const double hz = rng.range(4200.0, 5200.0);
        const double offset = rng.range(0.0, 0.4);
        for (double t = offset; t < kLength - 0.3; t += rng.range(0.55, 0.8)) {
            for (int p = 0; p < 3; ++p) {
                Signal chirp = tone(0.03, hz);
                swell(chirp, 0.005, 0.015);
                mix(s, chirp, t + p * 0.045, 0.3);
            }
        }
    }
    s.resize(samplesFor(kLength));
    return s;
}

Signal forest(Rng& rng) {
    // The wood beyond the yard: leaves rustling, a creaking branch, a bird now and then.
    constexpr double kLength = 10.0;
    Signal s = grains(kLength, 200.0, 0.006, rng);
    highpass(s, 1800.0);
    lowpass(s, 6000.0);
    Signal branch = creakOf(1.2, 20.0, 35.0, 300.0, rng);
    mix(s, branch, 4.0, 0.4);
    for (const double at : {1.5, 6.8}) {
        Signal bird = vibrato(0.4, 2600.0, 3200.0, 18.0, 1.0);
        swell(bird, 0.02, 0.15);
        mix(s, bird, at, 0.2);
    }
    s.resize(samplesFor(kLength));
    return s;
}

Signal generatorStart(Rng& rng) {
    // The pull cord and the engine catching: three coughs, then it roars up.
    Signal s = silence(2.0);
    for (int i = 0; i < 3; ++i) {
        Signal cough = thump(55.0, 0.2, 700.0, rng);
        mix(s, cough, 0.2 + i * 0.35, 0.8);
    }
    Signal engine = sweep(1.0, 20.0, 38.0, Wave::Saw);
    lowpass(engine, 500.0, 2.0);
    swell(engine, 0.5, 0.1);
    mix(s, engine, 1.0, 0.8);
    saturate(s, 2.0);
    return s;
}

Signal generatorRun(Rng& rng) {
    // A running generator: a steady two-stroke chug with rattling panels; loops.
    constexpr double kLength = 2.0;
    Signal s = tone(kLength, 38.0, Wave::Saw);
    lowpass(s, 400.0, 2.0);
    Signal rattle = noise(kLength, rng);
    bandpass(rattle, 1900.0, 4.0);
    Signal beat = tone(kLength, 19.0, Wave::Square);
    for (size_t i = 0; i < rattle.size(); ++i) {
        rattle[i] *= 0.5f + 0.5f * beat[i];
    }
    mix(s, rattle, 0, 0.25);
    saturate(s, 1.5);
    return s;
}

Signal recordScary(Rng& rng) {
    // An old record: crackle and a slow, warbling, out-of-tune lullaby.
    constexpr double kLength = 8.0;
    Signal s = grains(kLength, 30.0, 0.002, rng);
    highpass(s, 2000.0);
    gain(s, 0.4);
    const std::array<double, 8> tune{0, 3, 7, 5, 3, 2, 0, -2};
    for (size_t i = 0; i < tune.size(); ++i) {
        Signal n =
            vibrato(1.0, note(220.0, tune[i]), note(212.0, tune[i]), 4.0, 0.3, Wave::Triangle);
        swell(n, 0.05, 0.4);
        bandpass(n, 900.0, 1.0);
        mix(s, n, static_cast<double>(i) * 0.95, 0.6);
    }
    s.resize(samplesFor(kLength));
    return s;
}

Signal swordSwing(Rng& rng) {
    // A blade through the air: a fast band of noise sweeping up and down.
    Signal s = noise(0.4, rng);
    sweepBandpass(s, 600.0, 3000.0, 5.0);
    swell(s, 0.15, 0.2);
    return s;
}

Signal painGrunt(Rng& rng) {
    // A creature hurt: a short falling growl.
    Signal voice = vibrato(0.45, 180.0, 120.0, 9.0, 0.8, Wave::Saw);
    bandpass(voice, 600.0, 3.0);
    Signal rasp = noise(0.45, rng);
    bandpass(rasp, 1200.0, 2.0);
    mix(voice, rasp, 0, 0.2);
    swell(voice, 0.02, 0.25);
    saturate(voice, 2.0);
    return voice;
}

Signal dieGroan(Rng& rng) {
    // A creature dying: a long groan that sinks and rattles out.
    Signal voice = vibrato(1.8, 150.0, 60.0, 4.0, 1.0, Wave::Saw);
    bandpass(voice, 450.0, 2.5);
    Signal rasp = grains(1.8, 30.0, 0.01, rng);
    lowpass(rasp, 900.0);
    mix(voice, rasp, 0, 0.3);
    swell(voice, 0.1, 1.0);
    return voice;
}

// ---- the kitchen plates, the nursery's music box and the old woman's voice --------------------

Signal plateSmash(Rng& rng) {
    // A plate bursting on a floor: a dull knock, then a clatter of thick, low-ringing shards.
    Signal s = thump(140.0, 0.08, 1800.0, rng);
    Signal crack = noise(0.05, rng);
    bandpass(crack, 2600.0, 1.5);
    decay(crack, 0.0005, 0.015);
    mix(s, crack, 0.0, 0.9);
    for (int i = 0; i < 18; ++i) {
        const double hz = rng.range(1100.0, 3200.0);
        Signal shard = ring({hz, hz * 1.71, hz * 2.43}, 0.2, rng.range(0.03, 0.09));
        mix(s, shard, 0.015 + 0.45 * rng.unit() * rng.unit(), rng.range(0.15, 0.4));
    }
    return s;
}

Signal musicBox(Rng&) {
    // A wind-up music box: a slow lullaby of bright plucked tines that loops.
    constexpr double kLength = 9.6;
    Signal s = silence(kLength);
    const std::array<double, 16> tune{0, 4, 7, 12, 11, 7, 4, 7, 5, 9, 12, 9, 7, 4, 2, -1};
    for (size_t i = 0; i < tune.size(); ++i) {
        const double hz = note(880.0, tune[i]);
        Signal tine = ring({hz, hz * 2.0, hz * 5.4}, 1.2, 0.45);
        mix(s, tine, static_cast<double>(i) * 0.6, 0.5);
    }
    s.resize(samplesFor(kLength));
    return s;
}

// The old woman's voice: a dry, nasal rasp that rises and falls.
Signal oldVoice(double seconds, double fromHz, double toHz, double rateHz, Rng& rng) {
    Signal voice = vibrato(seconds, fromHz, toHz, rateHz, 1.2, Wave::Saw);
    bandpass(voice, 1100.0, 2.5);
    Signal breath = noise(seconds, rng);
    bandpass(breath, 2400.0, 1.5);
    mix(voice, breath, 0, 0.35);
    return voice;
}

Signal vexaMutter1(Rng& rng) {
    // She mutters to herself, low, as she sets off.
    Signal s = oldVoice(1.2, 210.0, 170.0, 5.0, rng);
    swell(s, 0.08, 0.5);
    return s;
}

Signal vexaMutter2(Rng& rng) {
    // A whispered two-note call, the second rising: "where are you?".
    Signal s = silence(1.1);
    for (int i = 0; i < 2; ++i) {
        Signal breath = noise(0.4, rng);
        bandpass(breath, 1800.0 + i * 900.0, 3.0);
        Signal voice = vibrato(0.4, 260.0 + i * 120.0, 300.0 + i * 160.0, 6.0, 0.5, Wave::Triangle);
        mix(breath, voice, 0, 0.3);
        swell(breath, 0.05, 0.2);
        mix(s, breath, 0.05 + i * 0.5, 1.0);
    }
    return s;
}

Signal vexaCackle(Rng& rng) {
    // A cackle: quick, high bursts that fall away.
    Signal s = silence(1.6);
    for (int i = 0; i < 7; ++i) {
        Signal burst = oldVoice(0.14, 420.0 - i * 25.0, 330.0 - i * 25.0, 30.0, rng);
        swell(burst, 0.01, 0.08);
        mix(s, burst, 0.05 + i * 0.19, 1.0 - i * 0.09);
    }
    saturate(s, 1.5);
    return s;
}

Signal vexaGroan(Rng& rng) {
    // Down on the floor, she groans long and low.
    Signal s = oldVoice(1.6, 150.0, 95.0, 2.0, rng);
    swell(s, 0.2, 0.9);
    lowpass(s, 1500.0);
    return s;
}

// ---- the small creatures ----------------------------------------------------------------------

// One caw: a hoarse, nasal voice that drops a little.
Signal caw(double seconds, double hz, Rng& rng) {
    Signal voice = vibrato(seconds, hz * 1.15, hz * 0.9, 28.0, 0.6, Wave::Saw);
    bandpass(voice, 1400.0, 2.0);
    Signal rasp = noise(seconds, rng);
    bandpass(rasp, 2200.0, 1.5);
    mix(voice, rasp, 0, 0.45);
    swell(voice, 0.015, seconds * 0.4);
    saturate(voice, 2.5);
    return voice;
}

Signal crowCaw(Rng& rng) {
    // The caged crow calling now and then: two caws, then a long pause (the clip loops).
    Signal s = silence(5.0);
    mix(s, caw(0.32, 520.0, rng), 0.2);
    mix(s, caw(0.28, 480.0, rng), 0.75, 0.8);
    return s;
}

Signal crowShriek(Rng& rng) {
    // A shot makes the crow scream: a harsh rising squawk and a flurry of wings.
    Signal s = caw(0.55, 760.0, rng);
    Signal up = sweep(0.55, 900.0, 1500.0, Wave::Square);
    bandpass(up, 1600.0, 2.5);
    swell(up, 0.01, 0.3);
    mix(s, up, 0, 0.35);
    Signal wings = grains(0.6, 40.0, 0.03, rng);
    lowpass(wings, 700.0);
    mix(s, wings, 0.05, 0.6);
    return s;
}

Signal spiderHiss(Rng& rng) {
    // The spider has seen you: a dry hiss with the tick of its legs.
    Signal s = noise(0.9, rng);
    highpass(s, 3000.0);
    bandpass(s, 5200.0, 1.2);
    swell(s, 0.08, 0.5);
    Signal ticks = grains(0.9, 45.0, 0.003, rng);
    highpass(ticks, 2500.0);
    mix(s, ticks, 0, 0.5);
    return s;
}

Signal spiderBite(Rng& rng) {
    // Fangs: a sharp wet snap and a short screech.
    Signal s = click(3400.0, 0.06, rng);
    Signal screech = sweep(0.35, 2400.0, 1300.0, Wave::Saw);
    bandpass(screech, 2000.0, 3.0);
    decay(screech, 0.005, 0.12);
    mix(s, screech, 0.02, 0.7);
    Signal snap = thump(90.0, 0.18, 1800.0, rng);
    mix(s, snap, 0, 0.6);
    return s;
}

Signal spiderDeath(Rng& rng) {
    // The spider dying: a falling chitter that breaks into twitching clicks.
    Signal voice = vibrato(1.1, 1800.0, 500.0, 22.0, 1.5, Wave::Saw);
    bandpass(voice, 1500.0, 2.5);
    swell(voice, 0.02, 0.7);
    Signal twitch = grains(1.6, 18.0, 0.004, rng);
    bandpass(twitch, 2600.0, 2.0);
    mix(voice, twitch, 0.3, 0.6);
    return voice;
}

// A rat's squeak: a short high chirp, bent up or down.
Signal squeak(double seconds, double fromHz, double toHz) {
    Signal s = vibrato(seconds, fromHz, toHz, 40.0, 0.5, Wave::Triangle);
    highpass(s, 1500.0);
    swell(s, 0.005, seconds * 0.4);
    return s;
}

Signal ratSqueak(Rng& rng) {
    // The bite: two sharp squeaks over a scratch.
    Signal s = squeak(0.12, 3200.0, 4200.0);
    mix(s, squeak(0.16, 4000.0, 3000.0), 0.14);
    Signal scratch = grains(0.3, 90.0, 0.004, rng);
    bandpass(scratch, 3500.0, 1.5);
    mix(s, scratch, 0, 0.3);
    return s;
}

Signal ratFlee(Rng& rng) {
    // Chased off: a long falling squeal and claws scurrying away.
    Signal s = squeak(0.4, 4600.0, 2600.0);
    Signal claws = grains(0.7, 70.0, 0.003, rng);
    bandpass(claws, 2800.0, 1.2);
    swell(claws, 0.02, 0.4);
    mix(s, claws, 0.1, 0.5);
    return s;
}

Signal batFlutter(Rng& rng) {
    // A flock taking off: leathery wing beats and thin chirps.
    Signal s = silence(2.0);
    for (int i = 0; i < 40; ++i) {
        const double len = rng.range(0.03, 0.06);
        Signal beat = noise(len, rng);
        bandpass(beat, rng.range(350.0, 700.0), 1.5);
        decay(beat, 0.003, len * 0.3);
        mix(s, beat, rng.range(0.0, 1.9), rng.range(0.4, 1.0));
    }
    for (int i = 0; i < 6; ++i) {
        Signal chirp = sweep(0.05, rng.range(5000.0, 7000.0), rng.range(3500.0, 4500.0));
        decay(chirp, 0.002, 0.015);
        mix(s, chirp, rng.range(0.0, 1.8), 0.3);
    }
    swell(s, 0.1, 0.6);
    return s;
}

// ---- the car ------------------------------------------------------------------------------------

// A four-stroke engine at `rpmHz` firings a second, gliding to `toHz`: a saw body under a
// lowpass, an exhaust burble, and the block's rattle pulsing with the firings.
Signal engineAt(double seconds, double rpmHz, double toHz, Rng& rng) {
    Signal s = sweep(seconds, rpmHz, toHz, Wave::Saw);
    lowpass(s, 320.0, 1.8);
    Signal burble = noise(seconds, rng);
    lowpass(burble, 180.0, 2.5);
    Signal pulse = sweep(seconds, rpmHz * 0.5, toHz * 0.5, Wave::Square);
    Signal rattle = noise(seconds, rng);
    bandpass(rattle, 1400.0, 3.0);
    for (size_t i = 0; i < s.size(); ++i) {
        const float beat = 0.5f + 0.5f * pulse[i];
        burble[i] *= beat;
        rattle[i] *= beat;
    }
    mix(s, burble, 0, 0.9);
    mix(s, rattle, 0, 0.12);
    saturate(s, 1.8);
    return s;
}

Signal carEngineStart(Rng& rng) {
    // The starter motor whirring and grinding, two misfires, then the engine catches and revs.
    Signal s = silence(2.4);
    Signal starter = vibrato(1.0, 180.0, 210.0, 11.0, 1.2, Wave::Square);
    bandpass(starter, 900.0, 1.5);
    swell(starter, 0.03, 0.1);
    mix(s, starter, 0.0, 0.45);
    for (int i = 0; i < 2; ++i) {
        Signal cough = thump(60.0, 0.22, 600.0, rng);
        mix(s, cough, 0.35 + i * 0.3, 0.7);
    }
    Signal caught = engineAt(1.4, 18.0, 34.0, rng);
    swell(caught, 0.05, 0.35);
    mix(s, caught, 0.95, 1.0);
    return s;
}

Signal carEngineIdle(Rng& rng) {
    // The engine ticking over; loops.
    return engineAt(2.0, 24.0, 24.0, rng);
}

Signal carEngineOff(Rng& rng) {
    // The engine dying down and a last shudder.
    Signal s = engineAt(1.0, 24.0, 8.0, rng);
    decay(s, 0.005, 0.35);
    Signal shudder = thump(45.0, 0.3, 400.0, rng);
    mix(s, shudder, 0.7, 0.5);
    return s;
}

Signal carDrive(Rng& rng) {
    // Revving away in first gear, the tyres rolling on the concrete.
    Signal s = engineAt(3.0, 26.0, 48.0, rng);
    Signal tyres = noise(3.0, rng);
    lowpass(tyres, 600.0);
    swell(tyres, 0.4, 0.3);
    mix(s, tyres, 0, 0.5);
    swell(s, 0.08, 0.3);
    return s;
}

Signal carReverse(Rng& rng) {
    // Backing up: the clunk into reverse, a low rev and the loud whine of the straight-cut gear.
    Signal s = thump(110.0, 0.25, 1800.0, rng);
    Signal engine = engineAt(3.0, 15.0, 20.0, rng);
    lowpass(engine, 250.0);
    mix(s, engine, 0.1, 0.7);
    Signal whine = sweep(3.0, 1100.0, 1500.0, Wave::Triangle);
    bandpass(whine, 1300.0, 3.0);
    swell(whine, 0.3, 0.3);
    mix(s, whine, 0.1, 0.9);
    swell(s, 0.01, 0.3);
    return s;
}

Signal carBump(Rng& rng) {
    // The car's end knocking into something: a dull body thud and sheet metal.
    Signal s = thump(80.0, 0.45, 1500.0, rng);
    Signal panel = ring({210.0, 433.0, 787.0, 1290.0}, 0.6, 0.12);
    mix(s, panel, 0.005, 0.35);
    saturate(s, 2.0);
    return s;
}

Signal carWallHit(Rng& rng) {
    // Into the brick wall: a heavy crunch, bricks cracking and falling, grit raining down.
    Signal s = thump(55.0, 0.8, 2200.0, rng);
    gain(s, 1.3);
    Signal crunch = noise(0.4, rng);
    bandpass(crunch, 1200.0, 0.8);
    decay(crunch, 0.001, 0.09);
    mix(s, crunch, 0.0, 0.9);
    for (int i = 0; i < 14; ++i) {
        Signal brick = thump(rng.range(140.0, 260.0), 0.18, 2500.0, rng);
        mix(s, brick, 0.15 + rng.range(0.0, 0.9) * rng.unit(), rng.range(0.15, 0.4));
    }
    Signal grit = grains(1.3, 90.0, 0.004, rng);
    highpass(grit, 1800.0);
    decay(grit, 0.1, 0.5);
    mix(s, grit, 0.1, 0.3);
    saturate(s, 2.2);
    return s;
}

Signal carGarageDoorHit(Rng& rng) {
    // Into the shut garage door: a boom of thin steel ringing on.
    Signal s = thump(65.0, 0.5, 1200.0, rng);
    Signal sheet = ring({97.0, 171.0, 263.0, 402.0, 611.0}, 1.6, 0.45);
    lowpass(sheet, 2000.0);
    mix(s, sheet, 0.003, 0.7);
    saturate(s, 1.8);
    return s;
}

Signal fuelPouring(Rng& rng) {
    // Fuel glugging from the can into the tank: a gurgling stream; loops.
    constexpr double kLength = 2.0;
    Signal s = noise(kLength, rng);
    lowpass(s, 1500.0);
    highpass(s, 250.0);
    gain(s, 0.4);
    for (int i = 0; i < 9; ++i) {
        Signal glug = sweep(0.09, rng.range(260.0, 340.0), rng.range(500.0, 650.0));
        decay(glug, 0.005, 0.03);
        mix(s, glug, i * 0.21 + rng.range(0.0, 0.05), 0.8);
    }
    s.resize(samplesFor(kLength));
    return s;
}

Signal carHoodOpen(Rng& rng) {
    // The bonnet's catch let go and the hinges squeaking up.
    Signal s = click(1800.0, 0.06, rng);
    Signal hinge = creakOf(0.8, 45.0, 90.0, 900.0, rng);
    mix(s, hinge, 0.08, 0.7);
    return s;
}

Signal carHoodClose(Rng& rng) {
    // The bonnet let drop: a sheet-metal slam and the catch.
    Signal s = thump(90.0, 0.4, 1800.0, rng);
    Signal panel = ring({240.0, 517.0, 951.0}, 0.5, 0.1);
    mix(s, panel, 0.004, 0.3);
    Signal latch = click(2600.0, 0.05, rng);
    mix(s, latch, 0.02, 0.5);
    return s;
}

// ---- the chasing figure -----------------------------------------------------------------------

// Heavy boots: a cycle of two steps, looped while it walks (slow) or runs (fast).
Signal bootSteps(double cycle, double hz, Rng& rng) {
    Signal s = silence(cycle);
    for (int i = 0; i < 2; ++i) {
        Signal heel = thump(hz + 12.0 * i, 0.22, 800.0 + 300.0 * i, rng);
        Signal scrape = noise(0.12, rng);
        bandpass(scrape, 1500.0, 1.5);
        decay(scrape, 0.01, 0.04);
        mix(heel, scrape, 0.05, 0.25);
        mix(s, heel, cycle * 0.5 * i, 1.0);
    }
    s.resize(samplesFor(cycle));
    return s;
}

Signal maniacStepWalk(Rng& rng) {
    return bootSteps(1.4, 70.0, rng);
}

Signal maniacStepRun(Rng& rng) {
    Signal s = bootSteps(0.7, 85.0, rng);
    saturate(s, 1.5);
    return s;
}

// Breathing through a mask: noise shaped by in and out breaths.
Signal breathing(double cycle, int breaths, double hz, Rng& rng) {
    Signal s = silence(cycle * breaths);
    for (int i = 0; i < breaths; ++i) {
        Signal in = noise(cycle * 0.4, rng);
        bandpass(in, hz * 1.4, 1.5);
        swell(in, cycle * 0.25, cycle * 0.15);
        Signal out = noise(cycle * 0.5, rng);
        bandpass(out, hz, 1.2);
        Signal rasp = vibrato(cycle * 0.5, 95.0, 80.0, 30.0, 0.5, Wave::Saw);
        lowpass(rasp, 500.0);
        mix(out, rasp, 0, 0.15);
        swell(out, cycle * 0.1, cycle * 0.35);
        mix(s, in, cycle * i, 0.6);
        mix(s, out, cycle * i + cycle * 0.45, 1.0);
    }
    return s;
}

Signal maniacBreathSlow(Rng& rng) {
    return breathing(2.6, 2, 700.0, rng);
}

Signal maniacBreathFast(Rng& rng) {
    return breathing(0.9, 4, 950.0, rng);
}

Signal maniacHurt(Rng& rng) {
    // A sharp gasp, then a long low moan through the mask.
    Signal gasp = noise(0.25, rng);
    sweepBandpass(gasp, 2500.0, 1200.0, 2.0);
    swell(gasp, 0.02, 0.15);
    Signal moan = vibrato(1.4, 105.0, 70.0, 3.0, 0.6, Wave::Square);
    lowpass(moan, 420.0);
    swell(moan, 0.2, 0.8);
    mix(gasp, moan, 0.2, 1.2);
    return gasp;
}

Signal maniacFrozen(Rng& rng) {
    // A breath caught in ice: a choked gasp under a crackle of frost.
    Signal gasp = noise(1.2, rng);
    sweepBandpass(gasp, 1200.0, 400.0, 3.0);
    swell(gasp, 0.05, 0.9);
    Signal frost = grains(1.2, 60.0, 0.004, rng);
    highpass(frost, 3000.0);
    mix(gasp, frost, 0, 0.4);
    return gasp;
}

Signal maniacSeePlayer(Rng& rng) {
    // A roar that rises on seeing the player.
    Signal voice = vibrato(1.4, 85.0, 130.0, 6.0, 1.2, Wave::Saw);
    Signal low = voice;
    bandpass(low, 380.0, 2.0);
    Signal high = voice;
    bandpass(high, 1100.0, 4.0);
    mix(low, high, 0, 0.5);
    Signal growl = grains(1.4, 45.0, 0.012, rng);
    lowpass(growl, 700.0);
    mix(low, growl, 0, 0.4);
    swell(low, 0.25, 0.5);
    saturate(low, 3.5);
    return low;
}

Signal maniacSwordHit(Rng& rng) {
    // A blade striking: a clang of metal partials over a sharp hit.
    Signal s = ring({820.0, 1310.0, 2270.0, 3650.0}, 1.0, 0.25);
    Signal strike = click(3200.0, 0.04, rng);
    mix(s, strike, 0, 1.2);
    return s;
}

Signal maniacScream(Rng& rng) {
    // A hoarse male scream, high and shaking, falling at the end.
    Signal voice = vibrato(1.6, 300.0, 220.0, 9.0, 1.0, Wave::Saw);
    Signal a = voice;
    sweepBandpass(a, 800.0, 600.0, 4.0);
    Signal b = voice;
    bandpass(b, 1800.0, 5.0);
    mix(a, b, 0, 0.6);
    Signal breath = noise(1.6, rng);
    bandpass(breath, 2200.0, 1.0);
    mix(a, breath, 0, 0.2);
    swell(a, 0.05, 0.6);
    saturate(a, 4.0);
    return a;
}

// ---- the table: one line per clip -------------------------------------------------------------

constexpr Recipe kRecipes[] = {
    {"footstepWood1", [](Rng& r) { return footstep(Floor::Wood, 0, r); }},
    {"footstepWood2", [](Rng& r) { return footstep(Floor::Wood, 1, r); }},
    {"footstepWood3", [](Rng& r) { return footstep(Floor::Wood, 2, r); }},
    {"footstepGravel1", [](Rng& r) { return footstep(Floor::Gravel, 0, r); }},
    {"footstepGravel2", [](Rng& r) { return footstep(Floor::Gravel, 1, r); }},
    {"footstepGravel3", [](Rng& r) { return footstep(Floor::Gravel, 2, r); }},
    {"footstepWater1", [](Rng& r) { return footstep(Floor::Water, 0, r); }},
    {"footstepWater2", [](Rng& r) { return footstep(Floor::Water, 1, r); }},
    {"footstepWater3", [](Rng& r) { return footstep(Floor::Water, 2, r); }},
    {"doorOpen", doorOpen},
    {"doorClose", doorClose},
    {"doorLocked", doorLocked},
    {"drawerOpen", drawerOpen},
    {"drawerClose", drawerClose},
    {"fallingObject", fallingObject},
    {"glassBreak", glassBreak},
    {"bearTrapSnap", bearTrapSnap},
    {"heartbeat", heartbeat},
    {"windFall", windFall, 0.8},
    {"splash", splash},
    {"caughtScream", caughtScream},
    {"hit", hit},
    {"pepperSpray", pepperSpray, 0.8},
    {"shotgunShot", shotgunShot, 0.95},
    {"crossbowShot", crossbowShot},
    {"clockRing", clockRing, 0.8},
    {"pickUp", pickUp, 0.7},
    {"drop", drop, 0.7},
    {"uiClick", uiClick, 0.6},
    {"music_calm", musicCalm, 0.6},
    {"music_chase", musicChase, 0.7},
    {"music_nightmare", musicNightmare, 0.6},
    {"ambienceHouse", ambienceHouse, 0.5},
    {"creak", creak},
    {"trapRelease", trapRelease},
    {"trapReleaseOrganic", trapReleaseOrganic},
    {"freezeHiss", freezeHiss, 0.8},
    {"iceBreak", iceBreak},
    {"explosion", explosion, 0.95},
    {"plankOff", plankOff},
    {"guillotineCut", guillotineCut},
    {"nightAmbience", nightAmbience, 0.5},
    {"crickets", crickets, 0.5},
    {"forest", forest, 0.5},
    {"generatorStart", generatorStart, 0.8},
    {"generatorRun", generatorRun, 0.6},
    {"recordScary", recordScary, 0.7},
    {"swordSwing", swordSwing},
    {"painGrunt", painGrunt},
    {"dieGroan", dieGroan},
    {"plateSmash", plateSmash},
    {"musicBox", musicBox, 0.6},
    {"vexaMutter1", vexaMutter1, 0.8},
    {"vexaMutter2", vexaMutter2, 0.8},
    {"vexaCackle", vexaCackle},
    {"vexaGroan", vexaGroan, 0.8},
    {"crowCaw", crowCaw, 0.7},
    {"crowShriek", crowShriek},
    {"spiderHiss", spiderHiss, 0.8},
    {"spiderBite", spiderBite},
    {"spiderDeath", spiderDeath},
    {"ratSqueak", ratSqueak, 0.7},
    {"ratFlee", ratFlee, 0.7},
    {"batFlutter", batFlutter, 0.7},
    {"carEngineStart", carEngineStart, 0.85},
    {"carEngineIdle", carEngineIdle, 0.6},
    {"carEngineOff", carEngineOff, 0.7},
    {"carDrive", carDrive, 0.85},
    {"carReverse", carReverse, 0.8},
    {"carBump", carBump},
    {"carWallHit", carWallHit, 0.95},
    {"carGarageDoorHit", carGarageDoorHit},
    {"fuelPouring", fuelPouring, 0.6},
    {"carHoodOpen", carHoodOpen, 0.7},
    {"carHoodClose", carHoodClose},
    {"maniacStepWalk", maniacStepWalk, 0.7},
    {"maniacStepRun", maniacStepRun, 0.8},
    {"maniacBreathSlow", maniacBreathSlow, 0.6},
    {"maniacBreathFast", maniacBreathFast, 0.7},
    {"maniacHurt", maniacHurt},
    {"maniacFrozen", maniacFrozen, 0.8},
    {"maniacSeePlayer", maniacSeePlayer},
    {"maniacSwordHit", maniacSwordHit, 0.9},
    {"maniacScream", maniacScream},
};

} // namespace

std::span<const Recipe> recipes() {
    return kRecipes;
}

const Recipe* findRecipe(std::string_view name) {
    const auto it = std::find_if(std::begin(kRecipes), std::end(kRecipes),
                                 [&](const Recipe& r) { return r.name == name; });
    return it == std::end(kRecipes) ? nullptr : &*it;
}

Signal render(const Recipe& recipe) {
    Rng rng = Rng::forName(recipe.name);
    Signal s = recipe.make(rng);
    fadeEdges(s);
    normalize(s, recipe.peak);
    return s;
}

} // namespace soundsynth

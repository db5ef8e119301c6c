/*
 * Checks the run-length codec from both sides: what it packs must unpack to the same bytes, and
 * malformed packed data must be refused. Small helpers build the inputs from runs or seeded noise,
 * and two tables of named cases feed the parameterised tests. Both of those tests give the decoder
 * an output of fixed size, then look at its success flag and at the count it reports.
 */
#include <random>

#include <gtest/gtest.h>

#include "engine/nav/RunLength.h"
#include "tests/engine/nav/NavTestLevels.h"

using navtest::CaseName;

namespace {

std::vector<uint8_t> encode(const std::vector<uint8_t>& in) {
    // The buffer needs its worst-case size before the call, because the encoder fills storage it
    // is given; the length it returns then trims the unused tail.
    std::vector<uint8_t> out(engine::runLengthBound(in.size()));
    out.resize(engine::runLengthEncode(in, out));
    return out;
}

// Joins the parts in order: {{2, 1}, {130, 0}} gives two ones followed by 130 zeros.
std::vector<uint8_t> runs(std::initializer_list<std::pair<int, uint8_t>> parts) {
    std::vector<uint8_t> v;
    for (auto [n, b] : parts) {
        v.insert(v.end(), static_cast<size_t>(n), b);
    }
    return v;
}

std::vector<uint8_t> noise(size_t n) {
    // The seed is fixed, so a failing noise case fails with the same bytes on the next run.
    std::mt19937 rng(7);
    std::vector<uint8_t> v(n);
    for (auto& b : v) {
        b = static_cast<uint8_t>(rng());
    }
    return v;
}

struct RoundTrip {
    const char* name;
    std::vector<uint8_t> data;
};

class RunLengthRoundTrip : public testing::TestWithParam<RoundTrip> {};

TEST_P(RunLengthRoundTrip, DecodesToTheSameBytesWithinTheBound) {
    const auto& in = GetParam().data;
    const auto packed = encode(in);
    EXPECT_LE(packed.size(), engine::runLengthBound(in.size()));
    std::vector<uint8_t> out(in.size());
    size_t written = 0;
    ASSERT_TRUE(engine::runLengthDecode(packed, out, written));
    EXPECT_EQ(written, in.size());
    EXPECT_EQ(out, in);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, RunLengthRoundTrip,
    testing::Values(RoundTrip{"Empty", {}}, RoundTrip{"OneByte", {42}},
                    RoundTrip{"TwoSame", {5, 5}}, RoundTrip{"ThreeSame", {5, 5, 5}},
                    RoundTrip{"LongRun", runs({{1000, 63}})},
                    RoundTrip{"RunsAndLiterals",
                              runs({{2, 1}, {130, 0}, {1, 9}, {131, 0}, {3, 4}})},
                    RoundTrip{"Noise", noise(1000)},
                    RoundTrip{"NoiseThenRun",
                              [] {
                                  // Built in place by a lambda called at once: 300 noisy bytes,
                                  // then 500 zeros, so one input holds both kinds of data.
                                  auto v = noise(300);
                                  v.insert(v.end(), 500, 0);
                                  return v;
                              }()}),
    CaseName());

TEST(RunLength, AFloorLayerShrinksToAFraction) {
    // A 64 x 64 layer: one height, one area, four-way connections everywhere.
    const auto layer = runs({{4096, 17}, {4096, 63}, {4096, 0x0f}});
    // The layer is 3 * 4096 = 12288 bytes, so its packed form must stay under 245.
    EXPECT_LT(encode(layer).size(), layer.size() / 50);
}

struct BadInput {
    const char* name;
    std::vector<uint8_t> packed;
    size_t room;
};

class RunLengthBadInput : public testing::TestWithParam<BadInput> {};

TEST_P(RunLengthBadInput, IsRefusedWithoutWritingPastTheEnd) {
    // A guard byte after the room the decoder is given must survive.
    std::vector<uint8_t> out(GetParam().room + 1, 0xAA);
    size_t written = 0;
    EXPECT_FALSE(
        engine::runLengthDecode(GetParam().packed, std::span(out).first(GetParam().room), written));
    // A refusal may come after part of the output is written, but the count must still fit the
    // room.
    EXPECT_LE(written, GetParam().room);
    EXPECT_EQ(out.back(), 0xAA);
}

INSTANTIATE_TEST_SUITE_P(Kinds, RunLengthBadInput,
                         testing::Values(BadInput{"LiteralCutShort", {4, 1, 2}, 10},
                                         BadInput{"RunWithoutItsByte", {200}, 100},
                                         BadInput{"RunTooLongForTheRoom", {200, 7}, 10},
                                         BadInput{
                                             "LiteralTooLongForTheRoom", {5, 1, 2, 3, 4, 5, 6}, 3}),
                         CaseName());

} // namespace

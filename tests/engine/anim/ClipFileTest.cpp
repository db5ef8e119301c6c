// The clip file format: what it accepts, the one message each mistake gets, and sampling.
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include <ostream>

#include <gtest/gtest.h>

#include "engine/anim/AnimationClip.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Writes small clip files to a temporary directory, loads them directly or through Assets, and
// checks the resulting clip or the exact error text. A parameterized suite pairs malformed files
// with their messages, and clips built in code are expected to throw for invalid input of the same
// kinds. The sampling tests need no files: they build tracks in memory and read them on, between
// and outside their keys. The fixture creates its directory before each test that uses it and
// removes it afterwards.
class ClipFile : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(test->test_suite_name()) + "-" + test->name();
        // Names of parameterized tests contain slashes, which would turn into nested directories;
        // remove_all on the innermost one would then leave its parents behind. For example,
        // "EachKindOfMistake/BadClipFile" becomes "EachKindOfMistake-BadClipFile".
        for (char& c : name) {
            if (c == '/') {
                c = '-';
            }
        }
        dir_ =
            fs::temp_directory_path() / ("vexa-clips-" + std::to_string(::getpid()) + "-" + name);
        fs::create_directories(dir_ / "clips");
    }
    void TearDown() override { fs::remove_all(dir_); }

    fs::path write(const std::string& name, const std::string& text) {
        const fs::path file = dir_ / "clips" / (name + ".json");
        // The unnamed stream is destroyed at the end of the statement, which flushes and closes
        // the file before the caller loads it.
        std::ofstream(file) << text;
        return file;
    }

    fs::path dir_;
};

TEST_F(ClipFile, ReadsEveryPartOfAClip) {
    // The second track leaves out "path" and the first leaves out "interpolation", so the defaults
    // are checked along with the values given. The events are deliberately listed late before
    // early.
    const auto file = write("door", R"({
        "length": 2, "wrapMode": "pingpong",
        "tracks": [
            {"path": "Door/Hinge", "property": "rotation", "keys": [[0, 0, 0, 0], [2, 0, 90, 0]]},
            {"property": "position", "interpolation": "step", "keys": [[0.5, 1, 2, 3]]}
        ],
        "events": [{"time": 1.5, "method": "Late"}, {"time": 0.25, "method": "Early"}]
    })");
    std::string error;
    const auto clip = AnimationClip::load(file, error);
    // ASSERT rather than EXPECT, because the lines below dereference the clip; on failure the
    // loader's message is printed.
    ASSERT_TRUE(clip) << error;
    EXPECT_DOUBLE_EQ(clip->length(), 2);
    EXPECT_EQ(clip->wrapMode(), WrapMode::PingPong);
    ASSERT_EQ(clip->tracks().size(), 2u);
    EXPECT_EQ(clip->tracks()[0].path(), "Door/Hinge");
    EXPECT_EQ(clip->tracks()[0].property(), TrackProperty::Rotation);
    EXPECT_EQ(clip->tracks()[0].interpolation(), Interpolation::Linear);
    EXPECT_EQ(clip->tracks()[1].path(), "");
    EXPECT_EQ(clip->tracks()[1].interpolation(), Interpolation::Step);
    // The first number of a key is its time, so [0.5, 1, 2, 3] leaves (1, 2, 3) as the value.
    EXPECT_EQ(clip->tracks()[1].keys()[0].value, Vec3(1, 2, 3));
    // Events come in time order whatever the file's order.
    ASSERT_EQ(clip->events().size(), 2u);
    EXPECT_EQ(clip->events()[0].method, "Early");
    EXPECT_EQ(clip->events()[1].method, "Late");
}

TEST_F(ClipFile, WrapModeDefaultsToOnce) {
    std::string error;
    // "length" is the only required key: a clip without tracks or events is valid.
    const auto clip = AnimationClip::load(write("blink", R"({"length": 0.5})"), error);
    ASSERT_TRUE(clip) << error;
    EXPECT_EQ(clip->wrapMode(), WrapMode::Once);
    EXPECT_TRUE(clip->tracks().empty());
    EXPECT_TRUE(clip->events().empty());
}

struct BadClip {
    const char* what;
    const char* text;
    // Compared in full, so a changed word or an extra complaint fails the case.
    const char* message; // after "<file>: "
    friend void PrintTo(const BadClip& c, std::ostream* os) { *os << c.what; }
};

// Combines the directory fixture with the parameter interface, so each case writes its file into a
// directory of its own.
class BadClipFile : public ClipFile, public ::testing::WithParamInterface<BadClip> {};

TEST_P(BadClipFile, GetsOneClearMessage) {
    const auto file = write("bad", GetParam().text);
    std::string error;
    EXPECT_FALSE(AnimationClip::load(file, error));
    // The loader puts the file's path in front, which differs from run to run and so cannot be
    // part of the table.
    EXPECT_EQ(error, file.string() + ": " + GetParam().message);
}

// A fragment without braces, to be spliced into a track object. Its single key at time 0 fits a
// clip of any positive length.
constexpr const char* kKeys = R"("keys": [[0, 0, 0, 0]])";

INSTANTIATE_TEST_SUITE_P(
    EachKindOfMistake, BadClipFile,
    ::testing::Values(
        BadClip{"broken JSON", "{\n  \"length\": 1,\n}", "not valid JSON (line 3, column 1)"},
        BadClip{"not an object", "[1, 2]", "expected a JSON object, got [1,2]"},
        BadClip{"no length", "{}", "missing \"length\""},
        BadClip{"length not positive", R"({"length": 0})",
                "length: expected a positive number of seconds, got 0"},
        BadClip{"length a string", R"({"length": "2s"})",
                "length: expected a positive number of seconds, got \"2s\""},
        BadClip{"unknown key", R"({"length": 1, "lenght": 1})", "unknown key \"lenght\""},
        BadClip{"unknown wrap mode", R"({"length": 1, "wrapMode": "bounce"})",
                "wrapMode: \"bounce\" is not one of once, loop, pingpong, clampForever"},
        BadClip{"tracks not a list", R"({"length": 1, "tracks": {}})",
                "tracks: expected a list, got {}"},
        BadClip{"track not an object", R"({"length": 1, "tracks": [3]})",
                "tracks[0]: expected an object, got 3"},
        BadClip{"no property", R"({"length": 1, "tracks": [{"keys": [[0, 0, 0, 0]]}]})",
                "tracks[0]: missing \"property\""},
        BadClip{"unknown property",
                R"({"length": 1, "tracks": [{"property": "colour", "keys": [[0, 0, 0, 0]]}]})",
                "tracks[0].property: \"colour\" is not one of position, rotation, scale, euler"},
        BadClip{"unknown interpolation",
                R"({"length": 1, "tracks": [{"property": "scale", "interpolation": "cubic",
                    "keys": [[0, 0, 0, 0]]}]})",
                "tracks[0].interpolation: \"cubic\" is not one of linear, step"},
        BadClip{"path not a child path",
                R"({"length": 1, "tracks": [{"path": "/Door", "property": "position",
                    "keys": [[0, 0, 0, 0]]}]})",
                "tracks[0].path: \"/Door\" is not a child path"},
        BadClip{"no keys", R"({"length": 1, "tracks": [{"property": "position"}]})",
                "tracks[0]: missing \"keys\""},
        BadClip{"empty keys", R"({"length": 1, "tracks": [{"property": "position", "keys": []}]})",
                "tracks[0].keys: expected a non-empty list of [time, x, y, z], got []"},
        BadClip{"key of the wrong shape",
                R"({"length": 1, "tracks": [{"property": "position", "keys": [[0, 1, 2]]}]})",
                "tracks[0].keys[0]: expected [time, x, y, z], got [0,1,2]"},
        BadClip{"key outside the clip",
                R"({"length": 2, "tracks": [{"property": "position",
                    "keys": [[0, 0, 0, 0], [2.5, 1, 0, 0]]}]})",
                "tracks[0].keys[1]: time 2.5 is outside the clip (0 to 2)"},
        BadClip{"keys out of order",
                R"({"length": 1, "tracks": [{"property": "position",
                    "keys": [[0, 0, 0, 0], [0.7, 0, 0, 0], [0.5, 0, 0, 0]]}]})",
                "tracks[0].keys[2]: time 0.5 does not come after the previous key's 0.7"},
        BadClip{"two rotation tracks on one path",
                R"({"length": 1, "tracks": [
                    {"path": "Lid", "property": "rotation", "keys": [[0, 0, 0, 0]]},
                    {"path": "Lid", "property": "euler", "keys": [[0, 0, 0, 0]]}]})",
                "tracks[1]: a second rotation track for \"Lid\""},
        BadClip{"event without a method", R"({"length": 1, "events": [{"time": 0.5}]})",
                "events[0]: missing \"method\""},
        BadClip{"event with an empty method",
                R"({"length": 1, "events": [{"time": 0.5, "method": ""}]})",
                "events[0].method: expected a method name, got \"\""},
        BadClip{"event outside the clip",
                R"({"length": 1, "events": [{"time": 1.5, "method": "Slam"}]})",
                "events[0].time: time 1.5 is outside the clip (0 to 1)"},
        BadClip{"several mistakes at once",
                R"({"length": -1, "wrapMode": "loop", "tracks": [{"property": "size",
                    "keys": [[0, 0, 0, 0]]}]})",
                "length: expected a positive number of seconds, got -1; tracks[0].property: "
                "\"size\" is not one of position, rotation, scale, euler"}),
    [](const auto& param) {
        std::string name = param.param.what;
        for (char& c : name) {
            // GoogleTest accepts only letters, digits and underscores here, so "length a string"
            // becomes "length_a_string". Two labels that differ only in punctuation would end up
            // with the same name, which GoogleTest rejects. The cast is needed because isalnum is
            // undefined for negative char values.
            if (!std::isalnum(static_cast<unsigned char>(c))) {
                c = '_';
            }
        }
        return name;
    });

TEST_F(ClipFile, LoadsThroughTheAssetsByName) {
    // The raw literal leaves the track object open, the fragment adds its keys, and the last piece
    // closes the track, the list and the clip.
    write("lid", R"({"length": 1, "tracks": [{"property": "scale", )" + std::string(kKeys) + "}]}");
    // The root is the directory above "clips"; the asset type supplies that folder and the .json
    // ending, so "lid" finds clips/lid.json.
    Assets assets(dir_);
    std::string error;
    const auto clip = assets.load<AnimationClip>("lid", error);
    ASSERT_TRUE(clip) << error;
    // Compares pointers, not contents: the second load must return the very same clip object.
    EXPECT_EQ(assets.load<AnimationClip>("lid", error), clip); // cached
    EXPECT_FALSE(assets.load<AnimationClip>("missing", error));
    // A missing asset is reported with both the name asked for and the path that was tried.
    EXPECT_EQ(error,
              "no clip named \"missing\" (" + (dir_ / "clips" / "missing.json").string() + ")");
}

// Code gets std::invalid_argument where a file would get an error string. Both ends of the rules
// are tried: a length must be above zero, and key and event times must lie within it.
TEST(ClipInCode, RefusesWhatAFileWouldBeRefusedFor) {
    EXPECT_THROW(AnimationClip(0), std::invalid_argument);
    EXPECT_THROW(AnimationClip(-1), std::invalid_argument);
    AnimationClip clip(1);
    EXPECT_THROW(clip.addTrack("", TrackProperty::Position, {}), std::invalid_argument);
    // Two keys at 0.5: times must strictly increase, so equal ones are refused as well as
    // descending ones.
    EXPECT_THROW(clip.addTrack("", TrackProperty::Position, {{0.5, {}}, {0.5, {}}}),
                 std::invalid_argument);
    // The keys are in order, but 2 lies beyond the clip's length of 1.
    EXPECT_THROW(clip.addTrack("", TrackProperty::Position, {{0, {}}, {2, {}}}),
                 std::invalid_argument);
    // This one must succeed, as it sets up the conflict on the next line. The file case tries
    // rotation before euler and this one the reverse, so the order does not matter.
    clip.addTrack("Lid", TrackProperty::Euler, {{0, {}}});
    EXPECT_THROW(clip.addTrack("Lid", TrackProperty::Rotation, {{0, {}}}), std::invalid_argument);
    EXPECT_THROW(clip.addEvent(1.5, "Late"), std::invalid_argument);
    // The time is valid here, so only the empty method name can be the reason for the throw.
    EXPECT_THROW(clip.addEvent(0.5, ""), std::invalid_argument);
}

// ---- sampling ------------------------------------------------------------------------------

struct VectorSample {
    const char* what;
    Interpolation interpolation;
    double time;
    Vec3 expected;
    friend void PrintTo(const VectorSample& c, std::ostream* os) { *os << c.what; }
};

class SampleVector : public ::testing::TestWithParam<VectorSample> {};

TEST_P(SampleVector, BetweenAndBeyondTheKeys) {
    // The first key is at 0.5 rather than 0, which leaves room to sample before it, and the spans
    // differ in length (1 s and 0.5 s), so a wrong scaling of time within a span would show.
    const AnimationTrack track("", TrackProperty::Position,
                               {{0.5, {0, 0, 0}}, {1.5, {2, 0, 0}}, {2, {2, 4, 0}}},
                               GetParam().interpolation);
    const Vec3 v = track.sampleVector(GetParam().time);
    EXPECT_NEAR(v.x, GetParam().expected.x, 1e-5f);
    EXPECT_NEAR(v.y, GetParam().expected.y, 1e-5f);
    EXPECT_NEAR(v.z, GetParam().expected.z, 1e-5f);
}

// Time 1.75 lies (1.75 - 1.5) / 0.5 = half way through the second span, so y is half of 4, that is
// 2. Outside the keys the nearest key's value holds, with no extrapolation. Step keeps the earlier
// key until the next one's exact time: 1.49 still gives 0 and 1.5 gives 2. NaN, which compares
// false with everything, must give the first key's value.
INSTANTIATE_TEST_SUITE_P(
    Keys, SampleVector,
    ::testing::Values(VectorSample{"before the first key", Interpolation::Linear, 0, {0, 0, 0}},
                      VectorSample{"on a key", Interpolation::Linear, 1.5, {2, 0, 0}},
                      VectorSample{"between keys", Interpolation::Linear, 1.0, {1, 0, 0}},
                      VectorSample{"second span", Interpolation::Linear, 1.75, {2, 2, 0}},
                      VectorSample{"after the last key", Interpolation::Linear, 9, {2, 4, 0}},
                      VectorSample{"step holds a key", Interpolation::Step, 1.49, {0, 0, 0}},
                      VectorSample{"step on a key", Interpolation::Step, 1.5, {2, 0, 0}},
                      VectorSample{
                          "not a number", Interpolation::Linear, std::nan(""), {0, 0, 0}}));

// Turns the forward vector and measures its heading in the XZ plane. The result lies between -180
// and 180, so a yaw of 270 reads as -90.
float yawOf(const Quat& q) {
    const Vec3 f = q * kForward;
    return glm::degrees(std::atan2(f.x, f.z));
}

TEST(SampleRotation, RotationTakesTheShortArcAndEulerTheAngles) {
    // Both tracks share these keys, so the differences below come from the property alone.
    const std::vector<Keyframe> keys{{0, {0, 0, 0}}, {1, {0, 270, 0}}};
    const AnimationTrack shortest("", TrackProperty::Rotation, keys);
    const AnimationTrack angles("", TrackProperty::Euler, keys);
    // 270 degrees one way is 90 the other: the rotation track turns -45 at half time.
    EXPECT_NEAR(yawOf(shortest.sampleRotation(0.5)), -45.0f, 1e-3f);
    // Euler angles are interpolated as plain numbers: half of 270 is 135, and a third of it is 90.
    EXPECT_NEAR(yawOf(angles.sampleRotation(0.5)), 135.0f, 1e-3f);
    EXPECT_NEAR(yawOf(angles.sampleRotation(1.0 / 3.0)), 90.0f, 1e-3f);
    // A full turn in Euler angles passes through every heading.
    const AnimationTrack spin("", TrackProperty::Euler, {{0, {0, 0, 0}}, {1, {0, 360, 0}}});
    // 180 and -180 are the same heading and rounding decides which one atan2 returns, hence the
    // absolute value.
    EXPECT_NEAR(std::abs(yawOf(spin.sampleRotation(0.5))), 180.0f, 1e-3f);
}

} // namespace
} // namespace engine

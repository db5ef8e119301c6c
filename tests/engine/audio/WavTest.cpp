/*
 * Checks the WAV reader and writer on files built in memory, then the asset loader on files on
 * disk. RiffBuilder appends little-endian fields and chunks to a byte vector, which parseWav turns
 * into a clip or into null with a message. The tests cover rejected files, sample conversion,
 * chunk order and padding, and a round trip through encodeWav. The last one shows how Assets adds
 * the path to the reader's message.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "engine/audio/Wav.h"
#include "engine/core/Assets.h"

using namespace engine;

namespace {

// A RIFF file assembled chunk by chunk, so each test breaks exactly one thing.
struct RiffBuilder {
    // The file so far. The methods append here and return the builder, so the order of the calls
    // is the order of the bytes in the file.
    std::vector<uint8_t> bytes;

    // Needs at least four characters; exactly four are copied, without the terminating zero.
    RiffBuilder& raw(const char* four) {
        bytes.insert(bytes.end(), four, four + 4);
        return *this;
    }
    RiffBuilder& u16(uint16_t v) {
        // Low byte first, as RIFF stores numbers: 0x1234 becomes 34 12.
        bytes.push_back(static_cast<uint8_t>(v & 0xff));
        bytes.push_back(static_cast<uint8_t>(v >> 8));
        return *this;
    }
    RiffBuilder& u32(uint32_t v) {
        // Low half first, which together with u16() gives the four bytes in little-endian order.
        u16(static_cast<uint16_t>(v & 0xffff));
        return u16(static_cast<uint16_t>(v >> 16));
    }
    // Twelve bytes, so the first chunk starts at byte 12. The RIFF size stays 0, and files with it
    // must still parse: the reader may not depend on that field.
    RiffBuilder& header() { return raw("RIFF").u32(0).raw("WAVE"); }
    RiffBuilder& fmt(uint16_t tag, uint16_t channels, uint32_t rate, uint16_t bits,
                     int blockAlign = -1) {
        // A negative blockAlign means the matching value is worked out, for example 2 channels *
        // 16 bits / 8 = 4. A test passes its own number to get a mismatch.
        const uint16_t align = blockAlign >= 0 ? static_cast<uint16_t>(blockAlign)
                                               : static_cast<uint16_t>(channels * bits / 8);
        // The chunk takes 8 bytes of header and 16 of body, so after header() and fmt() the next
        // chunk starts at byte 36, the offset in the messages below.
        return raw("fmt ")
            .u32(16)
            .u16(tag)
            .u16(channels)
            .u32(rate)
            .u32(rate * align)
            .u16(align)
            .u16(bits);
    }
    RiffBuilder& chunk(const char* id, std::vector<uint8_t> body, bool pad = true) {
        // The size counts the body alone, without the pad byte.
        raw(id).u32(static_cast<uint32_t>(body.size()));
        bytes.insert(bytes.end(), body.begin(), body.end());
        // RIFF chunks start at even offsets, so an odd body is followed by one zero byte.
        if (pad && body.size() % 2) {
            bytes.push_back(0);
        }
        return *this;
    }
    RiffBuilder& data(std::vector<uint8_t> body) { return chunk("data", std::move(body)); }
};

std::shared_ptr<AudioClip> parse(const std::vector<uint8_t>& bytes, std::string& error) {
    return parseWav(bytes, error);
}

} // namespace

TEST(Wav, RejectsBadFilesWithOneClearMessage) {
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        std::string message;
    };
    // Valid 16-bit mono data with the samples 1 and 2, so that in the cases using it the fault
    // lies elsewhere in the file.
    const std::vector<uint8_t> twoFrames{1, 0, 2, 0};
    // Messages are compared whole, so a change of wording in the reader has to be made here too.
    // The "text" and "AVI" inputs are 12 bytes long, enough to get past the length check and be
    // refused for their signature.
    std::vector<Case> cases{
        {"empty", {}, "too short for a WAV file (0 bytes)"},
        {"text", RiffBuilder().raw("hell").raw("o wo").raw("rld!").bytes, "not a RIFF/WAVE file"},
        {"AVI", RiffBuilder().raw("RIFF").u32(4).raw("AVI ").bytes, "not a RIFF/WAVE file"},
        {"no fmt", RiffBuilder().header().data(twoFrames).bytes, "no fmt chunk"},
        {"no data", RiffBuilder().header().fmt(1, 1, 22050, 16).bytes, "no data chunk"},
        {"float", RiffBuilder().header().fmt(3, 1, 22050, 32).data(twoFrames).bytes,
         "unsupported encoding (format tag 3); only PCM is supported"},
        {"ADPCM", RiffBuilder().header().fmt(2, 1, 22050, 4).data(twoFrames).bytes,
         "unsupported encoding (format tag 2); only PCM is supported"},
        {"24-bit", RiffBuilder().header().fmt(1, 1, 22050, 24).data({1, 2, 3}).bytes,
         "unsupported sample size of 24 bits; only 8 and 16 are supported"},
        {"5.1", RiffBuilder().header().fmt(1, 6, 22050, 16).data(twoFrames).bytes,
         "unsupported channel count 6; only mono and stereo are supported"},
        {"no channels", RiffBuilder().header().fmt(1, 0, 22050, 16).data(twoFrames).bytes,
         "unsupported channel count 0; only mono and stereo are supported"},
        {"rate 0", RiffBuilder().header().fmt(1, 1, 0, 16).data(twoFrames).bytes,
         "bad sample rate 0 Hz"},
        {"bad align", RiffBuilder().header().fmt(1, 2, 22050, 16, 2).data(twoFrames).bytes,
         "block align 2 does not match 2 channel(s) of 16 bits"},
        {"short fmt", RiffBuilder().header().chunk("fmt ", {1, 0, 1, 0}).data(twoFrames).bytes,
         "fmt chunk is 4 bytes, expected at least 16"},
        {"empty data", RiffBuilder().header().fmt(1, 1, 22050, 16).data({}).bytes,
         "data chunk is empty"},
        {"half frame", RiffBuilder().header().fmt(1, 2, 22050, 16).data({1, 0, 2, 0, 3, 0}).bytes,
         "data chunk of 6 bytes is not a whole number of 4-byte frames"},
    };
    // A data chunk that claims more than the file holds (a truncated download).
    auto truncated = RiffBuilder().header().fmt(1, 1, 22050, 16).raw("data").u32(1000).u16(7);
    // The header (12 bytes) and fmt chunk (24 bytes) put "data" at byte 36. One 16-bit value
    // follows its size field, hence the 2 bytes that remain.
    cases.push_back({"truncated", truncated.bytes,
                     "chunk \"data\" at byte 36 claims 1000 bytes but only 2 remain"});
    auto cutHeader = RiffBuilder().header().fmt(1, 1, 22050, 16);
    // Two bytes of the eight that a chunk header needs.
    cutHeader.bytes.insert(cutHeader.bytes.end(), {'d', 'a'});
    cases.push_back({"cut header", cutHeader.bytes, "truncated chunk header at byte 36"});
    auto binaryId = RiffBuilder().header();
    // These bytes are not printable text, so the message has to show the id in hex instead of
    // quoting it.
    binaryId.bytes.insert(binaryId.bytes.end(), {0xff, 0x00, 0x01, 0x02});
    binaryId.u32(50);
    cases.push_back({"binary chunk id", binaryId.bytes,
                     "chunk 0xff000102 at byte 12 claims 50 bytes but only 0 remain"});

    for (const auto& c : cases) {
        // A fresh string for each case, so a message left from the one before cannot satisfy the
        // check.
        std::string error;
        EXPECT_EQ(parse(c.bytes, error), nullptr) << c.what;
        EXPECT_EQ(error, c.message) << c.what;
    }
}

TEST(Wav, ReadsEightAndSixteenBitMonoAndStereo) {
    std::string error;
    // 8-bit samples are unsigned: 128 is silence, 0 the most negative, 255 near the top.
    auto eight = parse(RiffBuilder().header().fmt(1, 1, 8000, 8).data({128, 0, 255}).bytes, error);
    ASSERT_TRUE(eight) << error;
    EXPECT_EQ(eight->sampleRate, 8000);
    // Each byte becomes (value - 128) * 256: 255 gives 127 * 256 = 32512, and 0 gives -32768.
    EXPECT_EQ(eight->samples, (std::vector<int16_t>{0, -32768, 32512}));
    EXPECT_NEAR(eight->length(), 3.0 / 8000, 1e-12);

    auto stereo = parse(RiffBuilder()
                            .header()
                            .fmt(1, 2, 44100, 16)
                            .data({0x01, 0x00, 0xff, 0xff, 0x00, 0x80, 0xff, 0x7f})
                            .bytes,
                        error);
    ASSERT_TRUE(stereo) << error;
    EXPECT_EQ(stereo->channels, 2);
    // Eight bytes are four 16-bit samples, and a frame holds one for each channel.
    EXPECT_EQ(stereo->frames(), 2u);
    // Samples stay interleaved, left then right, and keep their sign: ff ff reads as -1 and 00 80
    // as -32768.
    EXPECT_EQ(stereo->samples, (std::vector<int16_t>{1, -1, -32768, 32767}));
}

TEST(Wav, SkipsOtherChunksAndTakesThemInAnyOrder) {
    std::string error;
    // An odd-sized LIST chunk with its pad byte, and data written before fmt.
    auto clip = parse(RiffBuilder()
                          .header()
                          .chunk("LIST", {'a', 'b', 'c'})
                          .data({0x10, 0x00})
                          .fmt(1, 1, 22050, 16)
                          .bytes,
                      error);
    ASSERT_TRUE(clip) << error;
    // The bytes 10 00 are 16. If the pad byte after "abc" were not skipped, the next chunk header
    // would be read one byte too early and the data chunk would be missed.
    EXPECT_EQ(clip->samples, std::vector<int16_t>{16});

    // WAVE_FORMAT_EXTENSIBLE whose sub-format is PCM.
    RiffBuilder ext;
    // The 40 bytes are the 16 of a plain fmt chunk plus 24 of extension. The tag 0xFFFE says that
    // the real encoding is in the sub-format GUID.
    ext.header().raw("fmt ").u32(40).u16(0xFFFE).u16(1).u32(22050).u32(44100).u16(2).u16(16);
    ext.u16(22).u16(16).u32(4).u16(1); // cbSize, valid bits, channel mask, GUID starts with 1
    // The GUID has 16 bytes: the two just written, holding the PCM tag 1, and these 14.
    ext.bytes.insert(ext.bytes.end(), 14, 0);
    ext.data({0x02, 0x00});
    auto extensible = parse(ext.bytes, error);
    ASSERT_TRUE(extensible) << error;
    EXPECT_EQ(extensible->samples, std::vector<int16_t>{2});
}

TEST(Wav, EncodeThenParseGivesTheSameClip) {
    AudioClip clip;
    clip.sampleRate = 22050;
    clip.channels = 2;
    // Three stereo frames that include both ends of the 16-bit range, where a scaling or sign
    // error would show.
    clip.samples = {0, 1, -1, 32767, -32768, 1234};
    std::string error;
    auto back = parseWav(encodeWav(clip), error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->sampleRate, clip.sampleRate);
    EXPECT_EQ(back->channels, clip.channels);
    EXPECT_EQ(back->samples, clip.samples);
}

TEST(Wav, AssetErrorsNameTheFile) {
    const auto dir =
        std::filesystem::temp_directory_path() / ("vexa_wav_assets-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "sounds");
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // load.
    std::ofstream(dir / "sounds" / "broken.wav") << "definitely not audio";

    Assets assets(dir);
    std::string error;
    // A clip's name is looked up as sounds/<name>.wav under the asset root, and the reader's
    // message is put after the full path.
    EXPECT_EQ(assets.load<AudioClip>("broken", error), nullptr);
    EXPECT_EQ(error, (dir / "sounds" / "broken.wav").string() + ": not a RIFF/WAVE file");

    // Cleared so that the next comparison cannot be met by the earlier message.
    error.clear();
    EXPECT_EQ(assets.load<AudioClip>("missing", error), nullptr);
    EXPECT_EQ(error,
              "no sound named \"missing\" (" + (dir / "sounds" / "missing.wav").string() + ")");

    AudioClip good;
    good.samples = {1, 2, 3};
    ASSERT_TRUE(writeWavFile(dir / "sounds" / "good.wav", good, error)) << error;
    auto loaded = assets.load<AudioClip>("good", error);
    ASSERT_TRUE(loaded) << error;
    EXPECT_EQ(loaded->samples, good.samples);
    std::filesystem::remove_all(dir);
}

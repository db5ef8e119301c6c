/*
 * Converts between WAV bytes and AudioClip, whose samples are 16-bit and interleaved. For reading,
 * readWavFile() loads the file and parseWav() walks its chunks, checks the format and converts the
 * samples; for writing, encodeWav() builds the bytes and writeWavFile() puts them on disk.
 * Failures come back as null or false with a text in `error`, and the two file functions name the
 * path in it.
 */
#include "engine/audio/Wav.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>
#include <system_error>

namespace engine {
namespace {

constexpr uint16_t kFormatPcm = 1;
constexpr uint16_t kFormatExtensible = 0xFFFE;
// A clip is loaded whole into memory; nothing the game ships comes near this.
constexpr uintmax_t kMaximumFileBytes = 64u * 1024u * 1024u;

// WAV numbers are little-endian: the bytes 34 12 read as 0x1234 on any machine. There is no range
// check here, so the caller must know that both bytes exist.
uint16_t read16(std::span<const uint8_t> b, size_t at) {
    return static_cast<uint16_t>(b[at] | (b[at + 1] << 8));
}
// Each byte is widened to unsigned before its shift; as an int, a top byte of 0x80 or more would
// run into the sign bit.
uint32_t read32(std::span<const uint8_t> b, size_t at) {
    return static_cast<uint32_t>(b[at]) | (static_cast<uint32_t>(b[at + 1]) << 8) |
           (static_cast<uint32_t>(b[at + 2]) << 16) | (static_cast<uint32_t>(b[at + 3]) << 24);
}
// `tag` must have four characters, which is why "fmt " carries a space.
bool tagIs(std::span<const uint8_t> b, size_t at, const char* tag) {
    for (size_t i = 0; i < 4; ++i) {
        if (b[at + i] != static_cast<uint8_t>(tag[i])) {
            return false;
        }
    }
    return true;
}
// Chunk ids are meant to be printable; a binary id is shown as hex so the message stays readable.
std::string chunkName(std::span<const uint8_t> b, size_t at) {
    std::string s;
    for (size_t i = 0; i < 4; ++i) {
        const uint8_t c = b[at + i];
        if (c < 0x20 || c > 0x7e) {
            char hex[16];
            std::snprintf(hex, sizeof hex, "0x%02x%02x%02x%02x", b[at], b[at + 1], b[at + 2],
                          b[at + 3]);
            // One unprintable byte is enough to drop the text gathered so far and show all four
            // bytes as hex.
            return hex;
        }
        s += static_cast<char>(c);
    }
    return "\"" + s + "\"";
}

struct Format {
    uint16_t tag = 0;
    uint16_t channels = 0;
    uint32_t sampleRate = 0;
    uint16_t blockAlign = 0;
    uint16_t bits = 0;
};

// Returns an empty string for a format that parseWav() can convert. What passes has a block align
// of 1, 2 or 4, so dividing by it later is fine, and a sample rate that fits an int.
std::string checkFormat(const Format& f) {
    if (f.tag != kFormatPcm) {
        return "unsupported encoding (format tag " + std::to_string(f.tag) +
               "); only PCM is supported";
    }
    if (f.channels != 1 && f.channels != 2) {
        return "unsupported channel count " + std::to_string(f.channels) +
               "; only mono and stereo are supported";
    }
    if (f.bits != 8 && f.bits != 16) {
        return "unsupported sample size of " + std::to_string(f.bits) +
               " bits; only 8 and 16 are supported";
    }
    if (f.sampleRate < 1000 || f.sampleRate > 192000) {
        return "bad sample rate " + std::to_string(f.sampleRate) + " Hz";
    }
    // Stereo at 16 bits needs 2 * 16 / 8 = 4 bytes per frame. Channels and bits are already
    // limited by the checks above.
    if (f.blockAlign != f.channels * f.bits / 8) {
        return "block align " + std::to_string(f.blockAlign) + " does not match " +
               std::to_string(f.channels) + " channel(s) of " + std::to_string(f.bits) + " bits";
    }
    return {};
}

} // namespace

// Collects the fmt and data chunks in whatever order they come, skips other chunks, and judges the
// two only after the walk. The length of `bytes` sets the bounds; the size stored in the RIFF
// header is not consulted.
std::shared_ptr<AudioClip> parseWav(std::span<const uint8_t> bytes, std::string& error) {
    if (bytes.size() < 12) {
        error = "too short for a WAV file (" + std::to_string(bytes.size()) + " bytes)";
        return nullptr;
    }
    if (!tagIs(bytes, 0, "RIFF") || !tagIs(bytes, 8, "WAVE")) {
        error = "not a RIFF/WAVE file";
        return nullptr;
    }

    std::optional<Format> format;
    std::optional<std::span<const uint8_t>> data;
    size_t at = 12;
    while (at < bytes.size()) {
        // Subtracting from the total can't wrap, because the loop holds `at` below it.
        if (bytes.size() - at < 8) {
            error = "truncated chunk header at byte " + std::to_string(at);
            return nullptr;
        }
        const uint32_t size = read32(bytes, at + 4);
        const size_t body = at + 8;
        // Compared with what remains instead of adding size to body, so a huge claimed size can't
        // overflow the sum. Past this point the whole chunk body is readable.
        if (size > bytes.size() - body) {
            error = "chunk " + chunkName(bytes, at) + " at byte " + std::to_string(at) +
                    " claims " + std::to_string(size) + " bytes but only " +
                    std::to_string(bytes.size() - body) + " remain";
            return nullptr;
        }
        if (tagIs(bytes, at, "fmt ")) {
            if (size < 16) {
                error = "fmt chunk is " + std::to_string(size) + " bytes, expected at least 16";
                return nullptr;
            }
            Format f;
            f.tag = read16(bytes, body);
            f.channels = read16(bytes, body + 2);
            f.sampleRate = read32(bytes, body + 4);
            f.blockAlign = read16(bytes, body + 12);
            f.bits = read16(bytes, body + 14);
            // WAVE_FORMAT_EXTENSIBLE carries the real encoding in its sub-format GUID, whose
            // first two bytes are the plain format tag.
            if (f.tag == kFormatExtensible && size >= 26) {
                // The tag lies at bytes 24 and 25 of the chunk, hence the minimum of 26. A shorter
                // extensible chunk keeps its tag of 0xFFFE and is refused by checkFormat().
                f.tag = read16(bytes, body + 24);
            }
            format = f;
        } else if (tagIs(bytes, at, "data")) {
            // Only a view into `bytes`, not a copy. If a chunk type occurs twice, the last one
            // counts.
            data = bytes.subspan(body, size);
        }
        // Chunks are padded to an even length; a missing pad byte at the very end is tolerated.
        at = body + size + (size & 1u);
    }

    if (!format) {
        error = "no fmt chunk";
        return nullptr;
    }
    if (auto problem = checkFormat(*format); !problem.empty()) {
        error = problem;
        return nullptr;
    }
    if (!data) {
        error = "no data chunk";
        return nullptr;
    }
    if (data->empty()) {
        error = "data chunk is empty";
        return nullptr;
    }
    // With 4-byte frames, 10 bytes leave 2 over and are refused. This also ensures an even byte
    // count for the 16-bit loop below.
    if (data->size() % format->blockAlign != 0) {
        error = "data chunk of " + std::to_string(data->size()) +
                " bytes is not a whole number of " + std::to_string(format->blockAlign) +
                "-byte frames";
        return nullptr;
    }

    auto clip = std::make_shared<AudioClip>();
    clip->sampleRate = static_cast<int>(format->sampleRate);
    clip->channels = format->channels;
    if (format->bits == 8) {
        // 8-bit WAV samples are unsigned around 128.
        clip->samples.reserve(data->size());
        // Spreads the range over 16 bits: 0 becomes -32768, 128 becomes 0 and 255 becomes 32512,
        // so nothing overflows.
        for (const uint8_t b : *data) {
            clip->samples.push_back(static_cast<int16_t>((static_cast<int>(b) - 128) * 256));
        }
    } else {
        clip->samples.resize(data->size() / 2);
        for (size_t i = 0; i < clip->samples.size(); ++i) {
            // The cast keeps the bits, so 0xFFFF becomes -1.
            clip->samples[i] = static_cast<int16_t>(read16(*data, 2 * i));
        }
    }
    return clip;
}

// The size is checked before any memory is set aside. An empty file passes the read and is then
// refused by parseWav() as too short.
std::shared_ptr<AudioClip> readWavFile(const std::filesystem::path& file, std::string& error) {
    std::error_code ec;
    const uintmax_t size = std::filesystem::file_size(file, ec);
    if (ec) {
        error = file.string() + ": cannot read file (" + ec.message() + ")";
        return nullptr;
    }
    if (size > kMaximumFileBytes) {
        error = file.string() + ": file of " + std::to_string(size) + " bytes is too large";
        return nullptr;
    }
    std::ifstream in(file, std::ios::binary);
    std::vector<uint8_t> bytes(static_cast<size_t>(size));
    // A read that gets fewer bytes than the measured size also fails, for instance when the file
    // shrank in between.
    if (!in ||
        !in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size))) {
        error = file.string() + ": cannot read file";
        return nullptr;
    }
    std::string problem;
    auto clip = parseWav(bytes, problem);
    if (!clip) {
        error = file.string() + ": " + problem;
    }
    return clip;
}

// Writes a 44-byte header and then 16-bit PCM. A clip of 100 stereo frames has 200 samples, so 400
// data bytes and 444 in all. The data length is even, so no pad byte is needed.
std::vector<uint8_t> encodeWav(const AudioClip& clip) {
    const uint32_t dataBytes = static_cast<uint32_t>(clip.samples.size() * 2);
    const uint16_t channels = static_cast<uint16_t>(clip.channels);
    const uint32_t rate = static_cast<uint32_t>(clip.sampleRate);
    std::vector<uint8_t> out;
    out.reserve(44 + dataBytes);
    const auto put16 = [&](uint16_t v) {
        out.push_back(static_cast<uint8_t>(v & 0xff));
        out.push_back(static_cast<uint8_t>(v >> 8));
    };
    const auto put32 = [&](uint32_t v) {
        put16(static_cast<uint16_t>(v & 0xffff));
        put16(static_cast<uint16_t>(v >> 16));
    };
    const auto tag = [&](const char* t) { out.insert(out.end(), t, t + 4); };
    tag("RIFF");
    // The bytes after this field: 4 for "WAVE", 24 for the fmt chunk, 8 for the data header, and
    // the samples.
    put32(36 + dataBytes);
    tag("WAVE");
    tag("fmt ");
    put32(16);
    put16(kFormatPcm);
    put16(channels);
    put32(rate);
    // Bytes per second: 22050 Hz in stereo gives 22050 * 2 * 2 = 88200.
    put32(rate * channels * 2);
    put16(static_cast<uint16_t>(channels * 2));
    put16(16);
    tag("data");
    put32(dataBytes);
    for (const int16_t s : clip.samples) {
        put16(static_cast<uint16_t>(s));
    }
    return out;
}

// Writes a neighbour file first and renames it over the target, so a failed write leaves an
// existing file as it was. The inner block closes the stream before the rename.
bool writeWavFile(const std::filesystem::path& file, const AudioClip& clip, std::string& error) {
    const auto bytes = encodeWav(clip);
    auto temporary = file;
    temporary += ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out.write(reinterpret_cast<const char*>(bytes.data()),
                       static_cast<std::streamsize>(bytes.size())) ||
            !out.flush()) {
            error = temporary.string() + ": cannot write file";
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temporary, file, ec);
    if (ec) {
        error = file.string() + ": cannot replace file (" + ec.message() + ")";
        // This call overwrites `ec`, so the message above has to be built first.
        std::filesystem::remove(temporary, ec);
        return false;
    }
    return true;
}

std::shared_ptr<AudioClip> AssetTraits<AudioClip>::load(const std::filesystem::path& file,
                                                        std::string& error) {
    return readWavFile(file, error);
}

} // namespace engine

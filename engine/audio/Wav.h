#pragma once
// RIFF/WAVE reading and writing for the game's clips: uncompressed PCM, 8 or 16 bits, mono or
// stereo. Anything else is refused with a message that says what the file has and what we take.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

// Null with `error` set (no file name in it) when the bytes are not a WAV file we can play.
std::shared_ptr<AudioClip> parseWav(std::span<const uint8_t> bytes, std::string& error);
// As parseWav, for a file; the error starts with the file's path.
std::shared_ptr<AudioClip> readWavFile(const std::filesystem::path& file, std::string& error);

// A canonical 44-byte-header PCM 16-bit file of the clip.
std::vector<uint8_t> encodeWav(const AudioClip& clip);
// Writes through a temporary file renamed over the target, so a failed run leaves the old file.
bool writeWavFile(const std::filesystem::path& file, const AudioClip& clip, std::string& error);

} // namespace engine

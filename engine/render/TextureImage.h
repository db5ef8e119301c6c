#pragma once
// Pixels on the CPU side: textures loaded from assets/textures/<name>.png for materials, and
// frames read back for screenshots. Needs no GL, so scenes with textures load headless too.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Assets.h"

namespace engine {

// Rows run bottom to top (texture coordinate v = 0 is the first row), as GL reads and writes
// them.
struct PixelBuffer {
    int width = 0;
    int height = 0;
    int channels = 4; // 3 (RGB) or 4 (RGBA)
    std::vector<uint8_t> data;

    bool empty() const { return width <= 0 || height <= 0 || data.empty(); }
    const uint8_t* pixel(int x, int y) const {
        return data.data() +
               (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) *
                   static_cast<size_t>(channels);
    }
};

// A material's texture; RGBA.
struct TextureImage {
    PixelBuffer pixels;
};

// Null with `error` set when the file is missing or not an image.
std::shared_ptr<TextureImage> loadTextureImage(const std::filesystem::path& file,
                                               std::string& error);
// Writes a PNG (top row first, as image viewers expect). False with `error` set on failure.
bool writePng(const std::filesystem::path& file, const PixelBuffer& pixels, std::string& error);
// Reads a PNG into bottom-to-top rows; for tests and tools.
bool readPng(const std::filesystem::path& file, PixelBuffer& out, std::string& error);

template <> struct AssetTraits<TextureImage> {
    static constexpr const char* kind = "texture";
    static constexpr const char* folder = "textures";
    static constexpr const char* extension = ".png";
    static std::shared_ptr<TextureImage> load(const std::filesystem::path& file,
                                              std::string& error) {
        return loadTextureImage(file, error);
    }
};

} // namespace engine

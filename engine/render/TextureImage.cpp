/*
 * Moves images between files, which store the top row first, and PixelBuffer, which starts with
 * the bottom row. Both readers go through decode(), and writePng() goes the other way; flipRows()
 * turns the rows over in either direction. Failures come back as false or null with a message in
 * error.
 */
#include "engine/render/TextureImage.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <cstring>

namespace engine {

namespace {

// Swaps rows from both ends towards the middle: with 5 rows, 0 and 4, then 1 and 3, while row 2
// stays. The data must hold width * height * channels bytes.
void flipRows(PixelBuffer& p) {
    const size_t row = static_cast<size_t>(p.width) * static_cast<size_t>(p.channels);
    std::vector<uint8_t> tmp(row);
    for (int y = 0; y < p.height / 2; ++y) {
        uint8_t* a = p.data.data() + static_cast<size_t>(y) * row;
        uint8_t* b = p.data.data() + static_cast<size_t>(p.height - 1 - y) * row;
        std::memcpy(tmp.data(), a, row);
        std::memcpy(a, b, row);
        std::memcpy(b, tmp.data(), row);
    }
}

bool decode(const std::filesystem::path& file, int wantChannels, PixelBuffer& out,
            std::string& error) {
    int w = 0, h = 0, n = 0;
    // n receives the file's own channel count, but the pixels come back with wantChannels, so the
    // sizes below use that.
    stbi_uc* raw = stbi_load(file.c_str(), &w, &h, &n, wantChannels);
    if (!raw) {
        const char* why = stbi_failure_reason();
        error = "cannot read image " + file.string() + ": " + (why ? why : "unknown error");
        return false;
    }
    out.width = w;
    out.height = h;
    out.channels = wantChannels;
    out.data.assign(raw, raw + static_cast<size_t>(w) * static_cast<size_t>(h) *
                                   static_cast<size_t>(wantChannels));
    stbi_image_free(raw);
    flipRows(out);
    return true;
}

} // namespace

std::shared_ptr<TextureImage> loadTextureImage(const std::filesystem::path& file,
                                               std::string& error) {
    auto image = std::make_shared<TextureImage>();
    if (!decode(file, 4, image->pixels, error)) {
        return nullptr;
    }
    return image;
}

bool readPng(const std::filesystem::path& file, PixelBuffer& out, std::string& error) {
    return decode(file, 4, out, error);
}

bool writePng(const std::filesystem::path& file, const PixelBuffer& pixels, std::string& error) {
    // A 4 x 2 RGBA image needs 32 bytes; a shorter buffer is refused here because flipRows() would
    // run past its end.
    if (pixels.empty() || (pixels.channels != 3 && pixels.channels != 4) ||
        pixels.data.size() < static_cast<size_t>(pixels.width) *
                                 static_cast<size_t>(pixels.height) *
                                 static_cast<size_t>(pixels.channels)) {
        error = "no pixels to write to " + file.string();
        return false;
    }
    // The caller's buffer is const and keeps its bottom-up order, so a copy is flipped.
    PixelBuffer topDown = pixels;
    flipRows(topDown);
    const int stride = pixels.width * pixels.channels;
    if (!stbi_write_png(file.c_str(), pixels.width, pixels.height, pixels.channels,
                        topDown.data.data(), stride)) {
        error = "cannot write " + file.string();
        return false;
    }
    return true;
}

} // namespace engine

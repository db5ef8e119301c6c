#pragma once
// A TrueType font baked into one coverage atlas at run time with stb_truetype. The atlas holds
// the scripts the game's texts use (Latin, Greek, Cyrillic, Arabic with its presentation forms,
// punctuation and a few symbols); texts of every size scale the same glyphs.
#include <cstdint>
#include <filesystem>
#include <future>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

struct Glyph {
    // Quad corners relative to the pen on the baseline, in baked pixels, y up.
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    // Atlas coordinates, v = 0 at the first row of the atlas.
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
    float advance = 0;
};

class Font {
public:
    // Null with `error` set when the file is missing, is not a font, or nothing could be baked.
    static std::unique_ptr<Font> load(const std::filesystem::path& file, std::string& error,
                                      float bakeEmPixels = 40);
    // The font a game uses: assets/fonts/DejaVuSans.ttf when the game ships one, else the
    // system's DejaVu Sans (fonts-dejavu-core).
    static std::filesystem::path defaultFile(const std::filesystem::path& assetRoot);

    // Metrics in baked pixels: ascent above the baseline, descent below it (negative).
    float bakeSize() const { return bakeSize_; }
    float ascent() const { return ascent_; }
    float descent() const { return descent_; }
    float lineHeight() const { return ascent_ - descent_ + lineGap_; }

    // Null when the atlas has no glyph for `c`.
    const Glyph* glyph(char32_t c) const {
        auto it = glyphs_.find(c);
        return it == glyphs_.end() ? nullptr : &it->second;
    }
    // What is drawn for a character the font lacks.
    const Glyph& fallback() const { return fallback_; }
    size_t glyphCount() const { return glyphs_.size(); }

    int atlasWidth() const { return width_; }
    int atlasHeight() const { return height_; }
    // One byte of coverage per pixel, rows from the top.
    const std::vector<uint8_t>& atlas() const { return pixels_; }

private:
    Font() = default;
    float bakeSize_ = 0, ascent_ = 0, descent_ = 0, lineGap_ = 0;
    std::unordered_map<char32_t, Glyph> glyphs_;
    Glyph fallback_;
    int width_ = 0, height_ = 0;
    std::vector<uint8_t> pixels_;
};

// What Font::load gave: the font, or null and why.
struct LoadedFont {
    std::unique_ptr<Font> font;
    std::string error;
};

// Font::load on a worker thread, for a caller with other work to do meanwhile (a launch bakes the
// atlas while its window opens, which takes longer).
std::future<LoadedFont> loadFontInBackground(std::filesystem::path file);

} // namespace engine

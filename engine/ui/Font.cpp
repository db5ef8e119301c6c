/*
 * Bakes a TrueType file into one coverage atlas plus a table of glyph quads, texture coordinates
 * and line metrics, in pixels of the bake size. Loading keeps the code points of kRanges that the
 * font has, looks for the first atlas size that holds them, renders them once and converts the
 * packer's records into Glyph entries. The background variant runs the same load on another thread
 * and returns font and error together.
 */
#include "engine/ui/Font.h"

#include <array>
#include <fstream>
#include <iterator>
#include <utility>

#include <stb_rect_pack.h>
#include <stb_truetype.h>

namespace engine {

namespace {

// Code point ranges baked into the atlas (inclusive).
constexpr std::array<std::pair<char32_t, char32_t>, 14> kRanges{{
    {0x0020, 0x007E}, // ASCII
    {0x00A0, 0x017F}, // Latin-1 supplement, Latin extended-A
    {0x0370, 0x03FF}, // Greek
    {0x0400, 0x04FF}, // Cyrillic
    {0x0600, 0x06FF}, // Arabic
    {0x2010, 0x205E}, // general punctuation
    {0x20A0, 0x20BF}, // currency signs
    {0x2122, 0x2122}, // trade mark
    {0x2190, 0x2199}, // arrows
    {0x25A0, 0x25FF}, // geometric shapes (play and pause marks)
    {0x2600, 0x266F}, // miscellaneous symbols
    {0xFB50, 0xFDFF}, // Arabic presentation forms-A (Persian and Urdu letters, ligatures)
    {0xFE70, 0xFEFC}, // Arabic presentation forms-B (the forms FriBidi's shaping produces)
    {0xFFFD, 0xFFFD}, // replacement character
}};

} // namespace

std::filesystem::path Font::defaultFile(const std::filesystem::path& assetRoot) {
    const auto shipped = assetRoot / "fonts" / "DejaVuSans.ttf";
    // With the error code, a failed lookup counts as not shipped instead of throwing. The system
    // path is returned unchecked, so load reports it when missing.
    std::error_code ec;
    if (std::filesystem::exists(shipped, ec)) {
        return shipped;
    }
    return "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
}

std::unique_ptr<Font> Font::load(const std::filesystem::path& file, std::string& error,
                                 float bakeEmPixels) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot open font " + file.string() + " (is fonts-dejavu-core installed?)";
        return nullptr;
    }
    const std::vector<unsigned char> data((std::istreambuf_iterator<char>(in)),
                                          std::istreambuf_iterator<char>());
    stbtt_fontinfo info;
    // stb_truetype gets no buffer length and reads a four-byte signature here, so shorter files
    // are turned away first.
    const int offset = data.size() >= 4 ? stbtt_GetFontOffsetForIndex(data.data(), 0) : -1;
    if (offset < 0 || !stbtt_InitFont(&info, data.data(), offset)) {
        error = "not a TrueType font: " + file.string();
        return nullptr;
    }
    // Written as a negated range so that NaN also falls back to 40.
    if (!(bakeEmPixels >= 4 && bakeEmPixels <= 256)) {
        bakeEmPixels = 40;
    }

    std::vector<int> codepoints;
    for (const auto& [first, last] : kRanges) {
        for (char32_t c = first; c <= last; ++c) {
            // Glyph index 0 means the font lacks the character; leaving it out makes glyph()
            // return null for it.
            if (stbtt_FindGlyphIndex(&info, static_cast<int>(c)) != 0) {
                codepoints.push_back(static_cast<int>(c));
            }
        }
    }
    if (codepoints.empty()) {
        error = "font " + file.string() + " has none of the characters the game uses";
        return nullptr;
    }

    auto font = std::unique_ptr<Font>(new Font());
    // packed[i] describes codepoints[i], and range keeps raw pointers into both vectors, so
    // neither may be resized or reordered before the glyph table is filled.
    std::vector<stbtt_packedchar> packed(codepoints.size());
    // Grow the atlas until everything fits; a square-ish power of two keeps GL ES happy. Only
    // the rectangles are packed at each size: the glyphs are drawn once, into the size that fits,
    // which is most of the cost of the first frame that shows a text.
    stbtt_pack_range range{};
    range.font_size = STBTT_POINT_SIZE(bakeEmPixels);
    range.array_of_unicode_codepoints = codepoints.data();
    range.num_chars = static_cast<int>(codepoints.size());
    range.chardata_for_range = packed.data();
    std::vector<stbrp_rect> rects(codepoints.size());
    // On true the pack context stays open and the caller must end it; on false it is already
    // closed or was never opened.
    auto pack = [&](stbtt_pack_context& pc, unsigned char* pixels, int width, int height) {
        if (!stbtt_PackBegin(&pc, pixels, width, height, 0, 1, nullptr)) {
            return false;
        }
        stbtt_PackSetOversampling(&pc, 1, 1);
        const int n = stbtt_PackFontRangesGatherRects(&pc, &info, &range, 1, rects.data());
        stbtt_PackFontRangesPackRects(&pc, rects.data(), n);
        for (int i = 0; i < n; ++i) {
            if (!rects[static_cast<size_t>(i)].was_packed) {
                stbtt_PackEnd(&pc);
                return false;
            }
        }
        return true;
    };
    bool fitted = false;
    // The sides double in turn: 512 x 512, 1024 x 512, 1024 x 1024 and so on up to 4096 x 4096.
    for (int width = 512, height = 512; width <= 4096 && !fitted;) {
        stbtt_pack_context pc;
        if (pack(pc, nullptr, width, height)) {
            stbtt_PackEnd(&pc);
            font->pixels_.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
            // The trial had no pixel buffer, so the same packing is repeated with one before
            // rendering.
            if (pack(pc, font->pixels_.data(), width, height)) {
                fitted =
                    stbtt_PackFontRangesRenderIntoRects(&pc, &info, &range, 1, rects.data()) != 0;
                stbtt_PackEnd(&pc);
            }
            font->width_ = width;
            font->height_ = height;
            break;
        }
        if (height < width) {
            height *= 2;
        } else {
            width *= 2;
        }
    }
    if (!fitted) {
        error = "font " + file.string() + " does not fit a 4096 x 4096 atlas";
        return nullptr;
    }

    // Font units to baked pixels: with 2048 units per em and a bake size of 40, an ascent of 1024
    // becomes 20.
    const float scale = stbtt_ScaleForMappingEmToPixels(&info, bakeEmPixels);
    int ascent = 0, descent = 0, lineGap = 0;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &lineGap);
    font->bakeSize_ = bakeEmPixels;
    font->ascent_ = static_cast<float>(ascent) * scale;
    font->descent_ = static_cast<float>(descent) * scale;
    font->lineGap_ = static_cast<float>(lineGap) * scale;

    const float w = static_cast<float>(font->width_);
    const float h = static_cast<float>(font->height_);
    font->glyphs_.reserve(codepoints.size());
    for (size_t i = 0; i < codepoints.size(); ++i) {
        const stbtt_packedchar& p = packed[i];
        Glyph g;
        g.x0 = p.xoff;
        g.x1 = p.xoff2;
        // The packer's y grows downwards, so the signs flip and the ends swap: yoff -28 and yoff2
        // 2 give y0 -2 and y1 28. v is not flipped, so v0 belongs to y1.
        g.y0 = -p.yoff2;
        g.y1 = -p.yoff;
        g.u0 = p.x0 / w;
        g.u1 = p.x1 / w;
        g.v0 = p.y0 / h;
        g.v1 = p.y1 / h;
        g.advance = p.xadvance;
        font->glyphs_.emplace(static_cast<char32_t>(codepoints[i]), g);
    }
    // With neither character in the font the fallback stays a zero glyph, which has no advance and
    // draws nothing.
    if (const Glyph* g = font->glyph(0xFFFD)) {
        font->fallback_ = *g;
    } else if (const Glyph* q = font->glyph(U'?')) {
        font->fallback_ = *q;
    }
    return font;
}

std::future<LoadedFont> loadFontInBackground(std::filesystem::path file) {
    // The async policy rules out deferred execution, so baking starts at once. The returned
    // future's destructor waits for the load to finish.
    return std::async(std::launch::async, [file = std::move(file)] {
        LoadedFont loaded;
        loaded.font = Font::load(file, loaded.error);
        return loaded;
    });
}

} // namespace engine

/*
 * Turns a string into positioned glyph quads for a box whose origin is its bottom left corner, y
 * up. Text is split at line breaks, shaped if it runs right to left, measured, wrapped in logical
 * order and only then put into display order line by line. Once the number of lines is known, the
 * block is aligned and a pen walks along each line. The tag stripper and the anchor parser are
 * separate helpers that the layout itself does not call.
 */
#include "engine/ui/TextLayout.h"

#include <array>
#include <cmath>
#include <utility>

#include "engine/ui/Bidi.h"
#include "engine/ui/Font.h"

namespace engine {

namespace {

constexpr std::array<std::pair<std::string_view, TextAnchor>, 9> kAnchorNames{{
    {"UpperLeft", TextAnchor::UpperLeft},
    {"UpperCenter", TextAnchor::UpperCenter},
    {"UpperRight", TextAnchor::UpperRight},
    {"MiddleLeft", TextAnchor::MiddleLeft},
    {"MiddleCenter", TextAnchor::MiddleCenter},
    {"MiddleRight", TextAnchor::MiddleRight},
    {"LowerLeft", TextAnchor::LowerLeft},
    {"LowerCenter", TextAnchor::LowerCenter},
    {"LowerRight", TextAnchor::LowerRight},
}};

bool isSpace(char32_t c) {
    return c == U' ' || c == U'\t' || c == 0x3000;
}

float advanceOf(const Font& font, char32_t c, float scale) {
    // Control characters, tabs among them, and bidi fillers take no width. Measuring, aligning and
    // drawing all go through this function, so they agree on where the pen is.
    if (c < 0x20 || BidiParagraph::isInvisible(c)) {
        return 0;
    }
    const Glyph* g = font.glyph(c);
    return (g ? g->advance : font.fallback().advance) * scale;
}

struct Line {
    std::u32string visual;
    float width = 0;
};

// Greedy wrapping in logical order; returns [begin, end) ranges without the spaces a wrap
// swallowed.
std::vector<std::pair<size_t, size_t>> wrap(const std::u32string& chars,
                                            const std::vector<float>& advances, float maxWidth) {
    std::vector<std::pair<size_t, size_t>> out;
    size_t start = 0;
    size_t breakAt = 0; // first character after the last space run, 0 = none yet
    float width = 0;
    for (size_t i = 0; i < chars.size(); ++i) {
        // A space never starts a new line itself, even past the limit; it only marks the next
        // character as a place to break.
        if (isSpace(chars[i])) {
            width += advances[i];
            breakAt = i + 1;
            continue;
        }
        // A line keeps at least one character, so a very narrow box cannot stall the loop. A width
        // of zero or less turns wrapping off.
        if (maxWidth > 0 && width + advances[i] > maxWidth && i > start) {
            // Break after the last space, or inside the word if the line has none. With advances
            // of 10 and a limit of 40, "ab cd" overflows at d: the lines become [0, 2) and [3, 5).
            const size_t next = breakAt > start ? breakAt : i;
            size_t end = next;
            while (end > start && isSpace(chars[end - 1])) {
                --end;
            }
            out.emplace_back(start, end);
            start = next;
            width = 0;
            // The characters carried over to the new line are measured again, without the current
            // one, which is added below.
            for (size_t k = start; k < i; ++k) {
                width += advances[k];
            }
        }
        width += advances[i];
    }
    // Added even for an empty paragraph, so blank lines keep their height.
    out.emplace_back(start, chars.size());
    return out;
}

} // namespace

namespace {

// "<b>", "</b>", "<color=red>", "</color>"...: opening tags of the valued kinds need a value,
// closing tags and <b>, <i> take none.
bool isStyleTag(std::u32string_view tag) {
    const bool closing = !tag.empty() && tag.front() == U'/';
    if (closing) {
        tag.remove_prefix(1);
    }
    const size_t equals = tag.find(U'=');
    const std::u32string_view name = tag.substr(0, equals);
    const bool valued = equals != std::u32string_view::npos;
    if (name == U"b" || name == U"i") {
        return !valued;
    }
    if (name == U"size" || name == U"color" || name == U"material") {
        // "color=" has its equals sign last and so no value: it is not a tag and stays visible.
        return closing ? !valued : valued && equals + 1 < tag.size();
    }
    return false;
}

} // namespace

std::u32string stripStyleTags(std::u32string_view text) {
    std::u32string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == U'<') {
            const size_t close = text.find(U'>', i);
            if (close != std::u32string_view::npos &&
                isStyleTag(text.substr(i + 1, close - i - 1))) {
                i = close + 1;
                continue;
            }
        }
        // A "<" that opens no known tag is copied alone and the scan resumes right after it, so "a
        // < <b>c" becomes "a < c".
        out.push_back(text[i]);
        ++i;
    }
    return out;
}

std::optional<TextAnchor> parseTextAnchor(std::string_view name) {
    for (const auto& [n, a] : kAnchorNames) {
        if (n == name) {
            return a;
        }
    }
    return std::nullopt;
}

TextLayout layoutText(const Font& font, std::u32string_view text, Vec2 boxSize,
                      const TextStyle& style) {
    TextLayout result;
    // An unusable size gives an empty layout and keeps the division below away from zero.
    if (!(style.pixelSize > 0) || !std::isfinite(style.pixelSize) || font.bakeSize() <= 0) {
        return result;
    }
    const float scale = style.pixelSize / font.bakeSize();

    std::vector<Line> lines;
    size_t paraStart = 0;
    // The end position counts too: "a\n" yields a second, empty line, and an empty text yields one
    // line.
    while (paraStart <= text.size()) {
        size_t paraEnd = text.find(U'\n', paraStart);
        if (paraEnd == std::u32string_view::npos) {
            paraEnd = text.size();
        }
        std::u32string_view para = text.substr(paraStart, paraEnd - paraStart);
        if (!para.empty() && para.back() == U'\r') {
            para.remove_suffix(1);
        }

        std::optional<BidiParagraph> bidi;
        std::u32string chars;
        // Shaping comes before measuring because joined forms are other glyphs with their own
        // advances.
        if (style.rightToLeft) {
            bidi.emplace(para);
            chars = bidi->shaped();
        } else {
            chars = para;
        }
        std::vector<float> advances(chars.size());
        for (size_t i = 0; i < chars.size(); ++i) {
            advances[i] = advanceOf(font, chars[i], scale);
        }
        for (const auto& [b, e] : wrap(chars, advances, boxSize.x)) {
            Line line;
            if (bidi) {
                line.visual = bidi->visualLine(b, e);
            } else {
                for (size_t i = b; i < e; ++i) {
                    if (!BidiParagraph::isInvisible(chars[i])) {
                        line.visual.push_back(chars[i]);
                    }
                }
            }
            // Summed from the display characters, the same ones the pen steps through later.
            for (char32_t c : line.visual) {
                line.width += advanceOf(font, c, scale);
            }
            lines.push_back(std::move(line));
        }
        paraStart = paraEnd + 1;
    }

    const float lineHeight = font.lineHeight() * scale;
    const float blockHeight = lineHeight * static_cast<float>(lines.size());
    // Needs the enumerators numbered row by row from 0: a value of 5 gives row 1 and column 2.
    const auto a = static_cast<int>(style.alignment);
    const int row = a / 3;    // 0 upper, 1 middle, 2 lower
    const int column = a % 3; // 0 left, 1 centre, 2 right
    // Top edge of the text block: in a box 100 high, a block of 40 starts at 100, 70 or 40. A
    // block taller than the box runs past its edges.
    const float top = row == 0   ? boxSize.y
                      : row == 1 ? (boxSize.y + blockHeight) * 0.5f
                                 : blockHeight;

    float widest = 0;
    for (size_t li = 0; li < lines.size(); ++li) {
        const Line& line = lines[li];
        widest = std::max(widest, line.width);
        // Baselines and line starts are rounded to whole units; glyphs within a line keep
        // fractional steps.
        const float baseline =
            std::round(top - font.ascent() * scale - lineHeight * static_cast<float>(li));
        float pen = std::round(column == 0   ? 0.0f
                               : column == 1 ? (boxSize.x - line.width) * 0.5f
                                             : boxSize.x - line.width);
        for (char32_t c : line.visual) {
            const float advance = advanceOf(font, c, scale);
            if (advance > 0 && !isSpace(c)) {
                const Glyph* found = font.glyph(c);
                const Glyph& g = found ? *found : font.fallback();
                if (g.x1 > g.x0 && g.y1 > g.y0) {
                    GlyphQuad q;
                    q.rect = {{pen + g.x0 * scale, baseline + g.y0 * scale},
                              {pen + g.x1 * scale, baseline + g.y1 * scale}};
                    // v grows down the atlas while the quad's y grows up, so the bottom left
                    // corner takes v1.
                    q.uvMin = {g.u0, g.v1};
                    q.uvMax = {g.u1, g.v0};
                    result.quads.push_back(q);
                }
            }
            pen += advance;
        }
        result.lines.push_back(line.visual);
    }
    result.extent = {widest, blockHeight};
    return result;
}

} // namespace engine

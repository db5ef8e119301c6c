/*
 * Converts text between UTF-8 bytes and UTF-32 code points, putting U+FFFD in place of bad input
 * instead of reporting an error. Both directions refuse surrogates and values past U+10FFFF, so
 * decoding what encodeUtf8 wrote gives back its input, apart from the replaced values.
 */
#include "engine/ui/Utf8.h"

namespace engine {

namespace {
constexpr char32_t kReplacement = 0xFFFD;

bool isContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}
} // namespace

std::u32string decodeUtf8(std::string_view text) {
    std::u32string out;
    // Enough for any input, since each pass consumes at least one byte and adds one code point.
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        int length = 0;
        char32_t cp = 0;
        // Smallest value that needs this length: C0 80 decodes to 0, below 0x80, and is refused.
        char32_t minimum = 0;
        if (c < 0x80) {
            out.push_back(c);
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            length = 2;
            cp = c & 0x1F;
            minimum = 0x80;
        } else if ((c & 0xF0) == 0xE0) {
            length = 3;
            cp = c & 0x0F;
            minimum = 0x800;
        } else if ((c & 0xF8) == 0xF0) {
            length = 4;
            cp = c & 0x07;
            minimum = 0x10000;
        } else {
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        // Tested before the loop so that a sequence cut off by the end of the text is never read
        // past it.
        bool ok = i + static_cast<size_t>(length) <= text.size();
        for (int k = 1; ok && k < length; ++k) {
            const auto cc = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
            ok = isContinuation(cc);
            // E2 82 AC goes 0x2, 0x82, 0x20AC.
            cp = (cp << 6) | (cc & 0x3F);
        }
        // Overlong forms, surrogates and values past U+10FFFF are not text.
        if (!ok || cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            out.push_back(kReplacement);
            // Skips only the lead byte, so a valid character inside a broken sequence survives: E2
            // 82 41 gives two replacements, then 'A'.
            ++i;
            continue;
        }
        out.push_back(cp);
        i += static_cast<size_t>(length);
    }
    return out;
}

std::string encodeUtf8(std::u32string_view text) {
    std::string out;
    // A lower bound; non-ASCII text grows past it.
    out.reserve(text.size());
    for (char32_t cp : text) {
        if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            cp = kReplacement;
        }
        if (cp < 0x80) {
            out.push_back(static_cast<char>(cp));
        } else if (cp < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else {
            // U+1F600 becomes F0 9F 98 80.
            out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    }
    return out;
}

} // namespace engine

/*
 * Turns logical Arabic text into the form the Text widget displays: it decodes the UTF-8, prepares
 * and shapes each line separately, then encodes the joined result.
 */
#include "game/shell/ArabicFix.h"

#include "engine/core/World.h"
#include "engine/ui/Bidi.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"
#include "game/common/Require.h"

namespace game {

namespace {

// The Arabic marks drawn over or under a letter: the harakat, the small high marks and the
// superscript alef.
bool isHaraka(char32_t c) {
    return (c >= 0x064B && c <= 0x065F) || c == 0x0670 || (c >= 0x06D6 && c <= 0x06ED);
}

std::u32string prepared(std::u32string_view line) {
    std::u32string out;
    out.reserve(line.size());
    for (const char32_t c : line) {
        if (isHaraka(c)) {
            continue;
        }
        // Example: '7' becomes 0x0660 + 7 = 0x0667. Digits already Arabic-Indic pass unchanged, as
        // they lie outside the ranges `isHaraka` drops.
        out.push_back(c >= U'0' && c <= U'9' ? static_cast<char32_t>(0x0660 + (c - U'0')) : c);
    }
    return out;
}

} // namespace

std::string fixArabic(std::string_view text) {
    const std::u32string all = engine::decodeUtf8(text);
    std::u32string out;
    size_t begin = 0;
    for (;;) {
        // The last line has no break after it. "a\n" gives two lines, the second empty, so a
        // trailing break survives.
        const size_t end = all.find(U'\n', begin);
        const std::u32string_view line =
            std::u32string_view(all).substr(begin, end == std::u32string::npos ? end : end - begin);
        out += engine::shapeRightToLeft(prepared(line));
        if (end == std::u32string::npos) {
            break;
        }
        out.push_back(U'\n');
        begin = end + 1;
    }
    return engine::encodeUtf8(out);
}

void ArabicFix::start() {
    auto& text = requireBeside<engine::Text>(*this);
    // Replaces the widget's text with display order, so running it again would shape already
    // shaped text.
    text.text = fixArabic(text.text);
}

void ArabicFix::registerType(engine::World& world) {
    world.types().add<ArabicFix>("ArabicFix");
}

} // namespace game

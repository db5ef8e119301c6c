/*
 * Turns text in reading order into the left-to-right order in which it is drawn, using FriBidi.
 * The constructor analyses a whole paragraph once: character types, embedding levels, then Arabic
 * joining and shaping into shaped_. visualLine() reorders one range of that result, so wrapped
 * lines share a single analysis. Positions in shaped_ match those of the logical text, which lets
 * callers choose line ranges by logical index.
 */
#include "engine/ui/Bidi.h"

#include <algorithm>
#include <type_traits>

#include <fribidi.h>

namespace engine {

// The code below hands its own buffers to FriBidi through casts, which works only while the
// element types have the same size.
static_assert(sizeof(FriBidiChar) == sizeof(char32_t));
static_assert(std::is_same_v<FriBidiCharType, uint32_t>);
static_assert(sizeof(FriBidiLevel) == sizeof(int8_t));

namespace {

FriBidiChar* chars(std::u32string& s) {
    return reinterpret_cast<FriBidiChar*>(s.data());
}
const FriBidiChar* chars(std::u32string_view s) {
    return reinterpret_cast<const FriBidiChar*>(s.data());
}

} // namespace

BidiParagraph::BidiParagraph(std::u32string_view logical, Direction base) : shaped_(logical) {
    const auto n = static_cast<FriBidiStrIndex>(shaped_.size());
    FriBidiParType parType = base == Direction::RightToLeft   ? FRIBIDI_PAR_RTL
                             : base == Direction::LeftToRight ? FRIBIDI_PAR_LTR
                                                              : FRIBIDI_PAR_ON;
    types_.resize(shaped_.size());
    levels_.resize(shaped_.size());
    if (n > 0) {
        std::vector<FriBidiBracketType> brackets(shaped_.size());
        fribidi_get_bidi_types(chars(logical), n, types_.data());
        fribidi_get_bracket_types(chars(logical), n, types_.data(), brackets.data());
        auto* levels = reinterpret_cast<FriBidiLevel*>(levels_.data());
        // parType is also an output: FRIBIDI_PAR_ON goes in as "decide from the text" and comes
        // back as the resolved direction, so it is stored only after this call.
        if (fribidi_get_par_embedding_levels_ex(types_.data(), brackets.data(), n, &parType,
                                                levels) == 0) {
            // Only an allocation failure gets here: show the text unshaped rather than nothing.
            std::fill(levels_.begin(), levels_.end(), int8_t{0});
            parType = FRIBIDI_PAR_LTR;
        } else {
            std::vector<FriBidiArabicProp> arabic(shaped_.size());
            fribidi_get_joining_types(chars(logical), n, arabic.data());
            fribidi_join_arabic(types_.data(), n, levels, arabic.data());
            // Shaping keeps the length. Where two letters join into one ligature, the spare place
            // gets FRIBIDI_CHAR_FILL, which visualLine() drops.
            fribidi_shape(FRIBIDI_FLAGS_DEFAULT | FRIBIDI_FLAGS_ARABIC, levels, n, arabic.data(),
                          chars(shaped_));
        }
    }
    parType_ = parType;
    baseRtl_ = FRIBIDI_IS_RTL(parType);
}

// Fill characters, zero-width characters and direction controls. They take part in the analysis
// and are left out only when a line is produced, so a line can be shorter than its range.
bool BidiParagraph::isInvisible(char32_t c) {
    return c == FRIBIDI_CHAR_FILL || c == 0x200B || c == 0x200C || c == 0x200D || c == 0x200E ||
           c == 0x200F || (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

std::u32string BidiParagraph::visualLine(size_t begin, size_t end) const {
    // end is clamped first, then begin against it: with 10 characters, the range 12 to 20 becomes
    // 10 to 10 and gives an empty line.
    end = std::min(end, shaped_.size());
    begin = std::min(begin, end);
    if (begin == end) {
        return {};
    }
    // Reordering rewrites levels and characters inside the line's range only, but it indexes
    // them by paragraph position, so it works on paragraph-sized copies.
    std::u32string text = shaped_;
    std::vector<int8_t> levels = levels_;
    const FriBidiLevel ok = fribidi_reorder_line(
        FRIBIDI_FLAGS_DEFAULT | FRIBIDI_FLAGS_ARABIC, types_.data(),
        static_cast<FriBidiStrIndex>(end - begin), static_cast<FriBidiStrIndex>(begin), parType_,
        reinterpret_cast<FriBidiLevel*>(levels.data()), chars(text), nullptr);
    if (ok == 0) {
        // A failed call may have left the copy half reordered, so the line falls back to shaped
        // text in logical order.
        text = shaped_;
    }
    std::u32string out;
    out.reserve(end - begin);
    for (size_t i = begin; i < end; ++i) {
        if (!isInvisible(text[i])) {
            out.push_back(text[i]);
        }
    }
    return out;
}

// Each call analyses the text afresh; for text split over several lines, keep one BidiParagraph
// and ask it for each line.
std::u32string shapeRightToLeft(std::u32string_view logical) {
    return BidiParagraph(logical).visual();
}

} // namespace engine

#pragma once
// Right-to-left text through GNU FriBidi: Arabic joining, presentation forms, lam-alef
// ligatures, mirrored brackets and the reordering of mixed runs (digits and Latin words stay
// left to right inside a right-to-left line).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// One paragraph (no line breaks) ready for display. Lines are cut from it in logical order and
// reordered one by one, so a wrapped paragraph still reads from its first word on the first line.
class BidiParagraph {
public:
    enum class Direction { RightToLeft, LeftToRight, Auto };

    explicit BidiParagraph(std::u32string_view logical, Direction base = Direction::RightToLeft);

    // Logical order, shaped. A fused ligature keeps the string length: its second character
    // becomes a filler that isInvisible() reports.
    const std::u32string& shaped() const { return shaped_; }
    size_t size() const { return shaped_.size(); }
    bool baseIsRightToLeft() const { return baseRtl_; }

    // Characters [begin, end) of shaped() in display order, left to right, without fillers and
    // bidi controls. Out-of-range bounds are clamped.
    std::u32string visualLine(size_t begin, size_t end) const;
    std::u32string visual() const { return visualLine(0, size()); }

    // Ligature fillers and directional marks: kept for indexing, never drawn.
    static bool isInvisible(char32_t c);

private:
    std::u32string shaped_;
    std::vector<uint32_t> types_;
    std::vector<int8_t> levels_;
    uint32_t parType_ = 0;
    bool baseRtl_ = true;
};

// A single line shaped and reordered for display (line breaks are kept as they are).
std::u32string shapeRightToLeft(std::u32string_view logical);

} // namespace engine

// Right-to-left shaping, UTF-8 and text layout: the parts of text that need no world.
#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <ostream>
#include <string>

#include "engine/ui/Bidi.h"
#include "engine/ui/Font.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/Utf8.h"

namespace engine {
namespace {

struct ShapeCase {
    const char* label;
    std::u32string logical;
    std::u32string visual; // left to right on screen
};

void PrintTo(const ShapeCase& c, std::ostream* os) {
    *os << c.label;
}

class RightToLeftShaping : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(RightToLeftShaping, GivesPresentationFormsInDisplayOrder) {
    const ShapeCase& c = GetParam();
    EXPECT_EQ(shapeRightToLeft(c.logical), c.visual) << c.label;
}

// Expected forms from the Unicode joining rules: a letter takes its initial, medial, final or
// isolated form from its neighbours; lam followed by alef fuses into one ligature.
INSTANTIATE_TEST_SUITE_P(
    Arabic, RightToLeftShaping,
    ::testing::Values(
        // lam + alef alone: the isolated ligature, the filler removed.
        ShapeCase{"lam-alef", U"\u0644\u0627", U"\uFEFB"},
        // seen joins the lam: final lam-alef ligature; meem after alef stands isolated.
        // Digits keep their order to the left of the word.
        ShapeCase{"word and number", U"\u0633\u0644\u0627\u0645 12", U"12 \uFEE1\uFEFC\uFEB3"},
        // meem-reh, then reh breaks the join: hah-beh-alef.
        ShapeCase{"joining breaks after reh", U"\u0645\u0631\u062D\u0628\u0627 2024",
                  U"2024 \uFE8E\uFE92\uFEA3\uFEAE\uFEE3"},
        // A Latin word inside right-to-left text keeps its own order.
        ShapeCase{"embedded latin", U"abc \u0633\u0644\u0627\u0645", U"\uFEE1\uFEFC\uFEB3 abc"},
        // Brackets mirror in a right-to-left run.
        ShapeCase{"mirrored brackets", U"\u0628(\u0628)", U"(\uFE8F)\uFE8F"},
        ShapeCase{"empty", U"", U""}),
    [](const auto& param) {
        std::string n = param.param.label;
        for (char& ch : n) {
            if (!std::isalnum(static_cast<unsigned char>(ch))) {
                ch = '_';
            }
        }
        return n;
    });

TEST(BidiParagraph, LigatureKeepsLogicalIndicesWithAFiller) {
    const BidiParagraph p(U"\u0644\u0627\u0645");
    ASSERT_EQ(p.size(), 3u);
    // One of the pair's two positions holds the ligature, the other a filler.
    const std::u32string pair = p.shaped().substr(0, 2);
    EXPECT_NE(pair.find(U'\uFEFB'), std::u32string::npos);
    EXPECT_TRUE(BidiParagraph::isInvisible(pair[0]) != BidiParagraph::isInvisible(pair[1]));
    EXPECT_TRUE(p.baseIsRightToLeft());
    // Bounds past the end are clamped instead of read.
    EXPECT_EQ(p.visualLine(2, 99), U"\uFEE1");
    EXPECT_EQ(p.visualLine(5, 1), U"");
}

TEST(Utf8, RoundTripsAndReplacesBrokenBytes) {
    const std::string text = "A\xC3\xA9\xD9\x84\xF0\x9F\x98\x80";
    EXPECT_EQ(decodeUtf8(text), U"A\u00E9\u0644\U0001F600");
    EXPECT_EQ(encodeUtf8(decodeUtf8(text)), text);
    // A truncated sequence, a stray continuation byte and an overlong slash.
    EXPECT_EQ(decodeUtf8("\xD9"), U"\uFFFD");
    EXPECT_EQ(decodeUtf8("a\x80z"), U"a\uFFFDz");
    EXPECT_EQ(decodeUtf8("\xC0\xAF"), U"\uFFFD\uFFFD");
}

// One font for the layout tests: baking takes a moment.
class TextLayoutTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        std::string error;
        font_ = Font::load(Font::defaultFile("no-assets"), error).release();
        ASSERT_NE(font_, nullptr) << error;
    }
    static void TearDownTestSuite() {
        delete font_;
        font_ = nullptr;
    }
    static const Font& font() { return *font_; }
    static Font* font_;
};
Font* TextLayoutTest::font_ = nullptr;

TEST_F(TextLayoutTest, AtlasHoldsArabicPresentationForms) {
    for (char32_t c : {U'A', U'\u0644', U'\uFEFB', U'\uFEFC', U'\uFEE1', U'\uFB8A', U'\u0416'}) {
        EXPECT_NE(font().glyph(c), nullptr) << std::hex << static_cast<unsigned>(c);
    }
    EXPECT_EQ(font().glyph(U'\U0001F600'), nullptr);
}

TEST_F(TextLayoutTest, MissingFontIsAClearError) {
    std::string error;
    EXPECT_EQ(Font::load("/nonexistent/font.ttf", error), nullptr);
    EXPECT_NE(error.find("/nonexistent/font.ttf"), std::string::npos);
}

TEST_F(TextLayoutTest, ABackgroundLoadBakesTheSameFont) {
    LoadedFont loaded = loadFontInBackground(Font::defaultFile("no-assets")).get();
    ASSERT_NE(loaded.font, nullptr) << loaded.error;
    EXPECT_EQ(loaded.font->glyphCount(), font().glyphCount());
    EXPECT_EQ(loaded.font->atlasWidth(), font().atlasWidth());
    EXPECT_EQ(loaded.font->atlasHeight(), font().atlasHeight());
    EXPECT_TRUE(loaded.font->atlas() == font().atlas());

    loaded = loadFontInBackground("/nonexistent/font.ttf").get();
    EXPECT_EQ(loaded.font, nullptr);
    EXPECT_NE(loaded.error.find("/nonexistent/font.ttf"), std::string::npos);
}

struct AlignCase {
    TextAnchor anchor;
    int column; // 0 left, 1 centre, 2 right
    int row;    // 0 upper, 1 middle, 2 lower
};

void PrintTo(const AlignCase& c, std::ostream* os) {
    *os << "column " << c.column << ", row " << c.row;
}

class TextAlignment : public TextLayoutTest, public ::testing::WithParamInterface<AlignCase> {};

TEST_P(TextAlignment, PlacesTheBlockInTheBox) {
    const AlignCase& c = GetParam();
    const Vec2 box{400, 200};
    const TextLayout t = layoutText(font(), U"Hi", box, {20, c.anchor, false});
    ASSERT_EQ(t.quads.size(), 2u);
    const float left = t.quads.front().rect.min.x;
    const float right = t.quads.back().rect.max.x;
    const float middle = (left + right) / 2;
    const float expectedX = c.column == 0 ? 10 : c.column == 1 ? 200 : 390;
    const float y = t.quads.front().rect.center().y;
    const float expectedY = c.row == 0 ? 190 : c.row == 1 ? 100 : 10;
    EXPECT_NEAR(c.column == 0 ? left + 10 : c.column == 2 ? right - 10 : middle, expectedX, 12);
    EXPECT_NEAR(y, expectedY, 14);
    EXPECT_LE(right, box.x + 1);
}

INSTANTIATE_TEST_SUITE_P(AllAnchors, TextAlignment,
                         ::testing::Values(AlignCase{TextAnchor::UpperLeft, 0, 0},
                                           AlignCase{TextAnchor::UpperCenter, 1, 0},
                                           AlignCase{TextAnchor::UpperRight, 2, 0},
                                           AlignCase{TextAnchor::MiddleLeft, 0, 1},
                                           AlignCase{TextAnchor::MiddleCenter, 1, 1},
                                           AlignCase{TextAnchor::MiddleRight, 2, 1},
                                           AlignCase{TextAnchor::LowerLeft, 0, 2},
                                           AlignCase{TextAnchor::LowerCenter, 1, 2},
                                           AlignCase{TextAnchor::LowerRight, 2, 2}));

TEST_F(TextLayoutTest, WrapsAtWordsAndKeepsExplicitBreaks) {
    const TextLayout t =
        layoutText(font(), U"one two three\nfour", {font().bakeSize() * 4.5f, 100}, {40});
    ASSERT_EQ(t.lines.size(), 3u);
    EXPECT_EQ(t.lines[0], U"one two");
    EXPECT_EQ(t.lines[1], U"three");
    EXPECT_EQ(t.lines[2], U"four");
    // Three lines stacked from the top of the box.
    EXPECT_NEAR(t.extent.y, 3 * font().lineHeight(), 1e-3f);
}

TEST_F(TextLayoutTest, WrappedRightToLeftTextStartsOnTheFirstLine) {
    // Two words: "salam" then "la", in a box that holds one. The first logical word goes on
    // the first line.
    const TextStyle style{40, TextAnchor::UpperRight, true};
    const float word = layoutText(font(), U"\u0633\u0644\u0627\u0645", {0, 0}, style).extent.x;
    const TextLayout t =
        layoutText(font(), U"\u0633\u0644\u0627\u0645 \u0644\u0627", {word + 5, 100}, style);
    ASSERT_EQ(t.lines.size(), 2u);
    EXPECT_EQ(t.lines[0], U"\uFEE1\uFEFC\uFEB3");
    EXPECT_EQ(t.lines[1], U"\uFEFB");
}

TEST_F(TextLayoutTest, LongWordBreaksAndNothingCrashesOnOddSizes) {
    const TextLayout t = layoutText(font(), U"abcdefghijkl", {40, 10}, {40});
    EXPECT_GT(t.lines.size(), 2u);
    EXPECT_TRUE(layoutText(font(), U"abc", {100, 100}, {0}).quads.empty());
    EXPECT_TRUE(layoutText(font(), U"abc", {100, 100}, {-3}).quads.empty());
    EXPECT_EQ(layoutText(font(), U"", {100, 100}, {12}).quads.size(), 0u);
    EXPECT_EQ(parseTextAnchor("MiddleCenter"), TextAnchor::MiddleCenter);
    EXPECT_EQ(parseTextAnchor("middle"), std::nullopt);
}

} // namespace
} // namespace engine

namespace engine {
namespace {

TEST(StyleTags, AreLeftOutButOtherAngleBracketsStay) {
    struct Case {
        std::u32string in, out;
    };
    for (const Case& c : {
             Case{U"<color=#ff0000>Run</color> <b>now</b>", U"Run now"},
             Case{U"<size=40><i>big</i></size>", U"big"},
             Case{U"a < b > c", U"a < b > c"},
             Case{U"<3 <bold> <b=1> <color>", U"<3 <bold> <b=1> <color>"},
             Case{U"open <b", U"open <b"},
         }) {
        EXPECT_EQ(encodeUtf8(stripStyleTags(c.in)), encodeUtf8(c.out)) << encodeUtf8(c.in);
    }
}

} // namespace
} // namespace engine

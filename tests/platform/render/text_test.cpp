/*
 * Shows texts on the Easel screen and judges them by their ink: where it lies, how much there is
 * and how high it stands. Each Show replaces the text before it and takes a new picture. Sizes
 * therefore come from comparing two pictures or from PreferredSize, not from fixed numbers that
 * would depend on the font.
 */
#include "platform/ui/text.h"

#include "easel.h"

namespace mosaria {
namespace {

class Texts : public Easel {
protected:
    // The reference holds until the next Show, which destroys the node. The colour is set to white
    // whatever the style says, because ink is measured in the red channel.
    Text& Show(std::string text, Rect rect, TextStyle style = {}) {
        root.DestroyChildren();
        style.color = Color::White();
        Text& shown = Put(rect).Add<Text>(std::move(text), style);
        Look();
        return shown;
    }
    bool IsInkWithin(const Rect& rect) const {
        const Rect ink = InkBounds();
        // Allows 2 pixels on each side for soft edges. No ink at all is a failure, so a text that
        // vanished does not pass as being inside.
        return !ink.IsEmpty() && ink.Intersection(rect.Inset({-2, -2})) == ink;
    }
};

constexpr Rect kScreen{0, 0, 400, 400};
constexpr const char* kSentence = "Drag the pieces onto the board to finish the picture";

TEST_F(Texts, EveryScriptIsCentredAndBoldIsHeavier) {
    for (const char* sample : {"Puzzle", "Пазлы", "لغز الصور", "चित्र पहेली", "ต่อจิ๊กซอว์", "每日拼图", "퍼즐"}) {
        Show(sample, kScreen);
        // Kept before the bold text replaces the picture; InkArea reads the latest one.
        const float regularInk = InkArea();
        EXPECT_TRUE(IsNear(InkBounds().Center(), kScreen.Center(), 7)) << sample;
        Show(sample, kScreen, {.weight = FontWeight::Bold});
        EXPECT_GT(InkArea(), regularInk * 1.15f) << sample;
    }
}

TEST_F(Texts, MarksThatStickOutOfATightRectangleAreNotCutOff) {
    for (const char* sample : {"ที่นี่ญู่", "ٱلْعَرَبِيَّةُ", "हिंदीकृ", "ẪÇjf"}) {
        const float width = Show(sample, kScreen).PreferredSize().x;
        const float whole = InkArea();
        // Just as wide as the text asks for and 44 high, so accents and tails reach out of it. The
        // same ink to a thousandth means that nothing was cut or shrunk.
        Show(sample, {50, 150, width, 44});
        EXPECT_NEAR(InkArea(), whole, whole * 0.001f) << sample;
    }
}

TEST_F(Texts, AlignmentPutsItInACorner) {
    Show("HI", kScreen, {.alignment = anchor::kTopRight});
    EXPECT_TRUE(IsInkWithin({340, 350, 60, 50}));
    Show("HI", kScreen, {.alignment = anchor::kBottomLeft});
    EXPECT_TRUE(IsInkWithin({0, 0, 60, 50}));
}

TEST_F(Texts, ItShrinksToHalfItsSizeAndIsThenCut) {
    const float width = Show("HHHHHHHH", kScreen).PreferredSize().x;
    const float height = InkBounds().height;
    // With 0.7 of the width the text shrinks to 0.7. With 0.3 it stops at half its size, which
    // still needs 0.5 of the width, so the rest is cut off at the edge.
    for (const auto& [room, size] : {std::pair{1.0f, 1.0f}, {0.7f, 0.7f}, {0.3f, 0.5f}}) {
        const Rect rect{20, 100, width * room, 100};
        Show("HHHHHHHH", rect);
        EXPECT_TRUE(IsInkWithin(rect)) << room;
        EXPECT_NEAR(InkBounds().height, height * size, 1.5f) << room;
    }
}

TEST_F(Texts, ALimitDrawsItSmallerThanItsRoomAllows) {
    constexpr float kSize = TextStyle{}.size;
    Text& text = Show("HHHH", kScreen);
    const float height = InkBounds().height;
    EXPECT_EQ(text.SizeToFit(), kSize);
    text.SetSizeLimit(kSize * 0.6f);
    Look();
    EXPECT_NEAR(InkBounds().height, height * 0.6f, 1.5f);
    // The limit changes what is drawn, not this answer: SizeToFit still tells the size that the
    // room allows.
    EXPECT_EQ(text.SizeToFit(), kSize);
}

TEST_F(Texts, WrappedTextFillsItsPreferredHeightAndStaysInsideLess) {
    Text& text = Show(kSentence, {50, 0, 300, 400}, {.wrap = true});
    // The width is that of the sentence on one line, over 900 in a room of 300, while the height
    // is that of the wrapped lines. It is a copy, so it stays usable after the next Show destroys
    // text.
    const Vec2 preferred = text.PreferredSize();
    const float fullInk = InkArea();
    EXPECT_GT(preferred.x, 900);
    EXPECT_NEAR(preferred.y, InkBounds().height, 20);
    Show(kSentence, {50, 0, 300, preferred.y}, {.wrap = true});
    EXPECT_NEAR(InkArea(), fullInk, 1);

    for (const Rect rect : {Rect{50, 100, 300, 120}, Rect{50, 100, 120, 60}, Rect{50, 0, 50, 400}}) {
        Show(kSentence, rect, {.wrap = true});
        EXPECT_TRUE(IsInkWithin(rect)) << rect.Size();
    }
}

TEST_F(Texts, CenteredLinesAreBalancedAndOthersFillTheirWidth) {
    constexpr const char* kWords = "one two three four five six";
    const float unbroken = Show(kWords, kScreen, {.size = 24}).PreferredSize().x;
    // One word too many for a single line. Balanced lines take about half of the width each, while
    // left-aligned ones fill the first line and leave the rest for the second.
    const Rect justTooNarrow{0, 0, 0.95f * unbroken, 200};
    Show(kWords, justTooNarrow, {.size = 24, .wrap = true});
    EXPECT_LT(InkBounds().width, 0.6f * unbroken);
    Show(kWords, justTooNarrow, {.size = 24, .alignment = anchor::kLeft, .wrap = true});
    EXPECT_GT(InkBounds().width, 0.8f * unbroken);
}

TEST_F(Texts, BrokenBytesShowAsReplacementMarks) {
    Show("a\uFFFDb", kScreen);
    const Bitmap expected = picture;
    // The literal is split because "\xFFb" would be read as one longer hexadecimal number,
    // swallowing the b.
    Show(
        "a\xFF"
        "b",
        kScreen);
    EXPECT_TRUE(picture.pixels == expected.pixels);
}

TEST_F(Texts, ShownTextFollowsItsContentAndTheLanguage) {
    SetTextLanguage("zh-CN");
    Text& text = Show("直", kScreen);
    const Bitmap chinese = picture;
    SetTextLanguage("ja");
    // Nothing but the language has changed, yet this character has another shape in Japanese, so
    // the text must be laid out anew.
    Look();
    EXPECT_FALSE(picture.pixels == chinese.pixels);

    const float width = text.PreferredSize().x;
    text.SetText("直直");
    // Asked without a Look in between: the size has to follow the new content at once.
    EXPECT_FLOAT_EQ(text.PreferredSize().x, 2 * width);
}

}  // namespace
}  // namespace mosaria

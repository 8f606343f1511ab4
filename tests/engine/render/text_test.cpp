/*
 * Runs real strings through markup parsing, shaping and layout with the default font. LaidOut
 * shapes plain text and lays it out in a box at the origin. The word's width is measured in an
 * ample box first, so the wrapping checks follow the font's own metrics.
 */
#include "engine/render/text/font.h"
#include "engine/render/text/text_layout.h"
#include "support/support.h"

namespace engine {
namespace {

TextLayout LaidOut(std::string_view text, Vec2 box, TextFormat format = {}) {
  return ShapedText(StyledText::Plain(text), *Font::Default()).LayOut(format, {{}, box});
}

TEST(Markup, KeepsWhatIsNoTagAndSurvivesDamagedBytes) {
  const std::pair<const char*, const char*> kCases[] = {
      {"<b>Я</b><size=9>🍉</size>", "Я🍉"},
      {"1 < 2 <i>x", "1 < 2 x"},
      {"</b><color=plaid><size=-1>", "</b><color=plaid><size=-1>"},
      {"a\xD0z\xFF", "a�z�"},
  };
  for (const auto& [written, shown] : kCases) EXPECT_EQ(EncodeUtf8(StyledText::FromMarkup(written).characters), shown);

  // Styles run parallel to characters: closing the inner tag gives c the outer black back, and d,
  // outside both tags, has no colour set.
  const StyledText nested = StyledText::FromMarkup("<color=#000>a<color=#fff>b</color>c</color>d");
  EXPECT_EQ(nested.styles[1].color, kWhite);
  EXPECT_EQ(nested.styles[2].color, kBlack);
  EXPECT_FALSE(nested.styles[3].color);
}

TEST(TextLayout, WrapsAtSpacesAndShrinksRatherThanSplitAWord) {
  const float word = LaidOut("mango", Vec2(1000)).extent.x;
  EXPECT_EQ(LaidOut("mango mango\nmango", {word * 2.5f, 1000}).lines, 2);
  EXPECT_EQ(LaidOut("mango mango\nmango", {word, 1000}).lines, 3);
  EXPECT_EQ(LaidOut("mango", {0, 1000}).lines, 5);

  // Half the width needed at size 32 brings the size down to about 16, still above the floor of 4.
  const TextLayout fitted = LaidOut("mango", {word / 2, 1000}, {.size = 32, .min_size = 4});
  EXPECT_EQ(fitted.lines, 1);
  EXPECT_NEAR(fitted.size, 16, 0.2);
  EXPECT_NEAR(LaidOut("mango", {500, 100}, {.align = {1, 0}}).glyphs[0].pen.x, 500 - word, 0.01);
}

TEST(TextLayout, TakesMissingGlyphsFromTheFallbacksAndJoinsEmoji) {
  // Six code points make three glyphs: the thumb takes in its skin tone, and a zero-width joiner
  // binds woman and palette.
  const TextLayout layout = LaidOut("Ё👍🏽👩‍🎨", Vec2(1000));
  ASSERT_EQ(layout.glyphs.size(), 3);
  EXPECT_EQ(layout.glyphs[0].font, Font::Default());
  EXPECT_EQ(layout.glyphs[1].font, Font::Emoji());
  EXPECT_EQ(layout.glyphs[2].font, Font::Emoji());
}

}  // namespace
}  // namespace engine

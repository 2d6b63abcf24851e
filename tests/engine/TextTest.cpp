/*
 * Puts labels, bitmap labels and text fields on a driven engine's stage and checks what they
 * measure, draw, log and hold. The fixture is itself the driver, so a test calls stage(), type()
 * or wait() directly. Drawing is judged by the colour at a point, by the pixels of a presented
 * frame or by the commands that made it. Typing and key presses go to the keyboard's current
 * target, so a field has to be focused before them.
 */
#include <gmock/gmock.h>

#include <array>

#include "engine/BitmapLabel.h"
#include "engine/Display.h"
#include "engine/Label.h"
#include "engine/Sdl.h"
#include "engine/SystemFont.h"
#include "engine/TextField.h"
#include "engine/Texture.h"
#include "harness/Driver.h"
#include "support/Fixtures.h"

namespace zumel {
namespace {

struct TextTest : testing::Test, test::Driver {
  // Uses the target without a check: a field must have the keyboard.
  void press(EditKey key) { engine().keyboard().target()->press(key); }
};

TEST_F(TextTest, ALabelKnowsItsSizeAtOnceAndWrapsByTheRules) {
  const Size line = stage().add<Label>(20, "一二三四").size();
  EXPECT_EQ(line.width, 80);

  // A box of 85 has room for four characters of 20. Dividing the height by that of one line gives
  // the number of lines.
  const auto wrapped = [&](const char* text) {
    const Size size = stage().add<Label>(20, text).boxed(85).textSize();
    return Size(size.width, size.height / line.height);
  };
  EXPECT_EQ(wrapped("一二三四五"), Size(80, 2));
  // The stop does not fit on the first line and may not begin the second, so the fourth character
  // goes down with it, leaving three: 60.
  EXPECT_EQ(wrapped("一二三四。"), Size(60, 2)) << "no line starts with a full stop";
  EXPECT_EQ(wrapped("一二三1234"), Size(60, 2)) << "a number stays whole";
  EXPECT_EQ(wrapped("一\n\n二"), Size(20, 3));
}

TEST_F(TextTest, LinesBeyondAFixedBoxRunOnUnlessTheLabelIsClipped) {
  // Whether anything is drawn across the row at this height.
  const auto inked = [&](double y) {
    for (double x = 100; x < 300; x += 2) {
      if (engine().display().colorAt(stage(), {x, y}) != Color{0, 0, 0}) return true;
    }
    return false;
  };
  const double line = engine().font().lineHeight(40);
  // The box is one line high and hangs from its top left corner at (100, 400), so the second line,
  // centred 1.5 lines down, lies wholly below it.
  auto& label = stage().add<Label>(40, "一二三\n一二三").boxed(200, line).anchored(0, 1);
  label.at(100, 400);
  EXPECT_TRUE(inked(400 - line / 2));
  EXPECT_TRUE(inked(400 - line * 1.5)) << "a dialogue's third line would be lost";
  label.clipped();
  EXPECT_TRUE(inked(400 - line / 2));
  EXPECT_FALSE(inked(400 - line * 1.5));
}

// The software renderer tints and fades a picture at several times the cost of a plain copy, and
// names stand between the town's moving figures: a line and its shadow or edge are set in their
// own colours, and only a fade or a grey is left to the renderer.
TEST_F(TextTest, ALabelIsSetInItsColoursAndPutDownUntinted) {
  Display& display = engine().display();
  auto& label = stage().add<Label>(40, "一").at(200, 300);
  // The whole frame, and the brightest pixel of the label's box.
  const auto drawn = [&] {
    display.invalidate();
    display.present(stage());
    const auto pixels = display.shownPixels();
    const Rect box = display.stageToWindow().bounds({label.toStage()({}), label.size()});
    uint32_t brightest = 0;
    for (int y = static_cast<int>(box.y); y < static_cast<int>(box.y + box.height); ++y) {
      for (int x = static_cast<int>(box.x); x < static_cast<int>(box.x + box.width); ++x) {
        // The pixels are one run of rows 960 wide, so this index holds only for a window of that
        // width.
        const uint32_t pixel = pixels[static_cast<size_t>(y) * 960 + x];
        const auto sum = [](uint32_t p) { return (p >> 16 & 255) + (p >> 8 & 255) + (p & 255); };
        // Glyph edges blend with the black behind them, so the largest sum is found where the
        // line's own colour is unmixed.
        if (sum(pixel) > sum(brightest)) brightest = pixel;
      }
    }
    return Color{static_cast<uint8_t>(brightest >> 16), static_cast<uint8_t>(brightest >> 8),
                 static_cast<uint8_t>(brightest)};
  };
  const auto tints = [&] {
    std::vector<std::array<int, 4>> found;
    // The label is all that the stage holds, so these are its own draws, in order.
    for (const DrawCommand& command : display.shownFrame().commands)
      found.push_back({command.r, command.g, command.b, command.a});
    return found;
  };
  const std::array<int, 4> plain{255, 255, 255, 255};

  label.setColor({0, 255, 255});
  EXPECT_EQ(drawn(), Color(0, 255, 255));
  EXPECT_EQ(tints(), std::vector({plain, plain})) << "the shadow, then the line";

  label.setColor({255, 233, 120});
  EXPECT_EQ(drawn(), Color(255, 233, 120)) << "set again in its new colour";

  label.outlined();
  label.setColor({60, 40, 20});
  // Called for its effect: it presents the frame whose commands tints() then reads.
  drawn();
  EXPECT_EQ(tints(), std::vector(6, plain)) << "five strokes of the edge, then the line";

  // A fade is the renderer's; a grey line is greyed in white and tinted, as a picture is.
  label.setOpacity(0.5);
  drawn();
  // Half of 255 is 127.5, cut down to 127.
  EXPECT_EQ(tints().back(), (std::array{255, 255, 255, 127}));
  label.setOpacity(1);
  label.setGray(true);
  drawn();
  EXPECT_EQ(tints().back(), (std::array{60, 40, 20, 255}));
  // The front command is the first stroke of the edge, which is tinted in a colour of its own.
  EXPECT_EQ(tints().front(), (std::array{255, 240, 214, 255}));
}

TEST_F(TextTest, MissingGlyphsAreReported) {
  const test::LogCapture log;
  auto& label = stage().add<BitmapLabel>("res/ui/text/text.fnt", "确定");
  const double width = label.width();
  label.setText("确\u0e01定");
  // The unknown character between the two adds no width.
  EXPECT_EQ(label.width(), width);
  stage().add<Label>(20, "\U0010fffd");
  EXPECT_THAT(log.text(), testing::ContainsRegex("missing glyph: \u0e01.*missing glyph: U.10FFFD"));
}

TEST_F(TextTest, AFontsPageStaysThoughNoFrameDrawsItUnlessAFightLetsItGo) {
  auto& label = stage().add<BitmapLabel>("res/ui/text/text.fnt", "确定");
  label.setVisible(false);
  TextureCache& textures = engine().textures();
  // Counts from 0 up to and including idleRounds, so it makes one round more than that number.
  for (int round = 0; round <= TextureCache::idleRounds; ++round) textures.letGoOfIdle();
  EXPECT_GT(textures.heldBytes(), 0) << "every screen's title would read it again";

  // A fight, which draws none.
  engine().letGoOfFontPages();
  // The font pages are released before the unseen textures go. The label is still hidden, so the
  // frame that follows does not load its page again.
  engine().letGoOfUnseen();
  engine().showFrame();
  EXPECT_EQ(textures.heldBytes(), 0);

  // The next screen reads it again, and then it stays as before.
  label.setVisible(true);
  engine().showFrame();
  wait(5);
  label.setVisible(false);
  for (int round = 0; round <= TextureCache::idleRounds; ++round) textures.letGoOfIdle();
  EXPECT_GT(textures.heldBytes(), 0);
}

TEST_F(TextTest, AFieldEditsWholeCharactersUpToItsLimit) {
  auto& field = stage().add<TextField>(20, 200).maxLength(4);
  field.focus();
  // The line break is dropped, leaving two characters. Left puts the cursor between them, and of
  // "abc" only two letters fit under the limit of four.
  type("剑\n士");
  press(EditKey::Left);
  type("abc");
  EXPECT_EQ(field.text(), "剑ab士");
  // Backspace takes the b before the cursor, Delete the character after it.
  press(EditKey::Backspace);
  press(EditKey::Delete);
  EXPECT_EQ(field.text(), "剑a");

  // The text is allocated by SDL because whoever receives this kind of event frees it with
  // SDL_free.
  SDL_Event composing{.editExt = {.type = SDL_TEXTEDITING_EXT, .text = SDL_strdup("ke")}};
  SDL_PushEvent(&composing);
  engine().pollInput();
  // What is being composed is drawn at the cursor but is not part of text() until it is typed.
  EXPECT_TRUE(findText("剑ake"));
  EXPECT_EQ(field.text(), "剑a");
  type("客");
  field.masked();
  // One star for a character, not for a byte: the two Chinese ones take three bytes each in UTF-8.
  EXPECT_THAT(texts(), testing::ElementsAre("***"));

  field.removeFromParent();
  EXPECT_FALSE(engine().keyboard().target());
}

// What is typed or pasted may be shown to others, who must see it as it reads.
TEST_F(TextTest, AFieldTakesNothingThatHidesOrTurnsTheTextButAPasswordKeepsItsFormat) {
  auto& field = stage().add<TextField>(20, 200);
  field.focus();
  // Between the letters stand direction controls, a zero-width space, a line separator, a byte
  // order mark and a soft hyphen, with a bell at the end.
  type("a\u202eb\u200bc\u2028d\u2066e\ufeff\u00adf\a");
  EXPECT_EQ(field.text(), "abcdef");
  field.setText("\u2067\U000e0041x");
  EXPECT_EQ(field.text(), "x");

  auto& password = stage().add<TextField>(20, 200).masked();
  // The zero-width joiner stays, but the bell, a control character, is dropped even here.
  password.setText("p\u200dw\a");
  EXPECT_EQ(password.text(), "p\u200dw");
}

TEST_F(TextTest, AllOfAFieldIsSelectedAndWhatComesNextReplacesItOrMovesTheCursor) {
  auto& field = stage().add<TextField>(20, 200);
  field.focus();
  const struct {
    std::vector<EditKey> keys;
    const char* typed;
    const char* text;
  } cases[] = {
      {{}, "x", "x"},
      {{EditKey::Backspace}, "", ""},
      {{EditKey::Delete}, "y", "y"},
      {{EditKey::Left}, "<", "<abc"},
      {{EditKey::Home}, "<", "<abc"},
      {{EditKey::Right}, ">", "abc>"},
      {{EditKey::SelectAll}, "", "abc"},
  };
  // With all of "abc" selected, Left and Home lead to its start and Right to its end, without
  // deleting anything. Typing an empty string leaves the selected text alone.
  for (const auto& [keys, typed, text] : cases) {
    field.setText("abc");
    press(EditKey::SelectAll);
    for (const EditKey key : keys) press(key);
    type(typed);
    EXPECT_EQ(field.text(), text) << typed;
  }
  field.setText("");
  press(EditKey::SelectAll);
  type("a");
  EXPECT_EQ(field.text(), "a") << "an empty field selects nothing";
}

}  // namespace
}  // namespace zumel

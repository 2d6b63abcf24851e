/*
 * Draws its text afresh from a glyph sheet, moving on by a fixed advance for each character.
 */
#include "ui/NumberLabel.h"

#include <algorithm>

#include "base/NumberText.h"
#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/Texture.h"

namespace zumel {

NumberLabel::NumberLabel(Engine& engine, const DigitSheet& sheet, Align align)
    : NodeOf(engine), sheet_(sheet), align_(align), texture_(engine.textures().get(sheet.path)) {}

void NumberLabel::draw(Canvas& canvas, const Paint& paint) const {
  constexpr std::string_view glyphs = "0123456789:";
  const Size cell{sheet_.cell, sheet_.cell};
  const size_t columns = std::max(1, toInt(texture_->size().width / cell.width));

  // Five characters at an advance of 20, centred, start at -40. The signed length matters: an
  // unsigned one would wrap on an empty text.
  Point centre{-slackBefore(align_) * (std::ssize(text()) - 1) * sheet_.advance, 0};
  for (const char character : text()) {
    if (const size_t glyph = glyphs.find(character); glyph != glyphs.npos) {
      // The colon is glyph 10; on a sheet of 4 columns it lies in column 2, row 2.
      canvas.draw(*texture_, {Point{glyph % columns, glyph / columns} * sheet_.cell, cell},
                  {centre - cell.center(), cell}, paint);
    }
    centre.x += sheet_.advance;
  }
}

}  // namespace zumel

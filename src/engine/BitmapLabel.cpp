/*
 * Places glyphs when the text is laid out and only copies them from the font's picture when
 * drawing. Layout measures downwards from the top, while the node's space grows upwards, so
 * drawing flips each place.
 */
#include "engine/BitmapLabel.h"

#include <algorithm>

#include "base/Log.h"
#include "base/Utf8.h"
#include "engine/BitmapFont.h"
#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/Texture.h"

namespace zumel {

BitmapLabel::BitmapLabel(Engine& engine, const std::string& fontPath, std::string text)
    : NodeOf(engine),
      font_(engine.bitmapFont(fontPath)),
      texture_(engine.textures().get(font_.picture)) {
  setText(std::move(text));
}

void BitmapLabel::layOut() {
  glyphs_.clear();
  Point pen;
  double widest = 0;
  for (const char32_t character : utf8::decode(text())) {
    if (character == U'\n') {
      pen = {0, pen.y + font_.lineHeight};
    } else if (const auto found = font_.glyphs.find(character); found != font_.glyphs.end()) {
      glyphs_.push_back({found->second.rect, pen + found->second.offset});
      widest = std::max(widest, pen.x += found->second.advance);
    } else {
      // An unknown character is reported and takes no room, as the pen stays put.
      logMissing("glyph", utf8::encode({&character, 1}) + " in " + font_.picture);
    }
  }
  // The last line has no break after it, so its height is added here: "a\nb" at a line height of
  // 20 is 40 high.
  setSize({widest, pen.y + font_.lineHeight});
}

void BitmapLabel::draw(Canvas& canvas, const Paint& paint) const {
  for (const auto& [source, topLeft] : glyphs_) {
    // In a label 40 high, a glyph 10 high that starts 5 below the top gets its lower edge at 25.
    canvas.draw(*texture_, source,
                {{topLeft.x, height() - topLeft.y - source.height}, source.size()}, paint);
  }
}

}  // namespace zumel

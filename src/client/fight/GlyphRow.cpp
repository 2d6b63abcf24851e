/*
 * Spells a text with one sprite per character, each showing a 32 by 32 cell of the same picture.
 */
#include "client/fight/GlyphRow.h"

#include "engine/Sprite.h"

namespace zumel {
namespace {

// Empty for a character that the pictures do not hold.
Rect cell(char character) {
  constexpr int side = 32;
  // The order is that of the cells: '1' is at x 0, '0' at 9 * 32 = 288 and '+' at 352.
  const size_t index = std::string_view("1234567890-+").find(character);
  return index == std::string_view::npos ? Rect() : Rect(index * side, 0, side, side);
}

}  // namespace

GlyphRow::GlyphRow(Engine& engine, std::string picture, double advance)
    : Node(engine), picture_(std::move(picture)), advance_(advance) {}

void GlyphRow::spell(std::string text) {
  text_ = std::move(text);
  // Sprites are dropped or added first, so that every glyph has a character in the loop below.
  for (; glyphs_.size() > text_.size(); glyphs_.pop_back()) glyphs_.back()->removeFromParent();
  while (glyphs_.size() < text_.size()) {
    glyphs_.push_back(&add<Sprite>(picture_).at(static_cast<double>(glyphs_.size()) * advance_, 0));
  }
  for (size_t i = 0; i < glyphs_.size(); ++i) glyphs_[i]->setTextureRect(cell(text_[i]));
}

}  // namespace zumel

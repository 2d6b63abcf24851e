// A row of cells of an art font, from the node's position to the right. Its sprites are reused from
// one text to the next.
#pragma once

#include <string>

#include "engine/Node.h"

namespace zumel {

class Sprite;

class GlyphRow : public Node {
 public:
  GlyphRow(Engine& engine, std::string picture, double advance);

  const std::string& picture() const { return picture_; }
  const std::string& text() const { return text_; }

 protected:
  void spell(std::string text);
  double textWidth() const { return static_cast<double>(text_.size()) * advance_; }

 private:
  std::string picture_;
  double advance_;
  std::string text_;
  std::vector<Sprite*> glyphs_;
};

}  // namespace zumel

// Text in a bitmap font. It breaks lines only where the text does.
#pragma once

#include "engine/Text.h"

namespace zumel {

struct BitmapFont;
class Texture;

class BitmapLabel : public NodeOf<BitmapLabel, Text> {
 public:
  BitmapLabel(Engine& engine, const std::string& fontPath, std::string text = "");

 private:
  struct PlacedGlyph {
    Rect source;
    Point topLeft;  // From the label's, downwards.
  };

  void layOut() override;
  void draw(Canvas& canvas, const Paint& paint) const override;

  const BitmapFont& font_;
  std::shared_ptr<const Texture> texture_;
  std::vector<PlacedGlyph> glyphs_;
};

}  // namespace zumel

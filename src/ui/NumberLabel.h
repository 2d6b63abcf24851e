// Digits and colons from a sheet of square glyphs. The node's position is the centre of the first
// glyph, the middle of the row or the centre of the last, by its alignment.
#pragma once

#include "engine/Label.h"

namespace zumel {

struct DigitSheet {
  const char* path;
  double cell;
  double advance;
};

namespace Digits {
inline constexpr DigitSheet quiz{"res/icon/num1/sheet.png", 64, 45};
inline constexpr DigitSheet power{"res/icon/num2/sheet.png", 32, 20};
inline constexpr DigitSheet vip{"res/icon/num2/sheet.png", 32, 18};
inline constexpr DigitSheet score{"res/icon/num3/sheet.png", 32, 13};
inline constexpr DigitSheet small{"res/icon/num4/sheet.png", 16, 12};
inline constexpr DigitSheet bounty{"res/icon/num5/sheet.png", 64, 35};
}  // namespace Digits

// Any other character leaves a gap.
class NumberLabel : public NodeOf<NumberLabel, Text> {
 public:
  NumberLabel(Engine& engine, const DigitSheet& sheet, Align align = Align::Left);

 private:
  void layOut() override {}
  void draw(Canvas& canvas, const Paint& paint) const override;

  DigitSheet sheet_;
  Align align_;
  std::shared_ptr<const Texture> texture_;
};

}  // namespace zumel

// The combo counter: digits that grow to the left of where they end, and pop when they change.
#pragma once

#include "client/fight/GlyphRow.h"

namespace zumel {

class Label2D : public GlyphRow {
 public:
  using GlyphRow::GlyphRow;

  // Takes effect with the next text.
  void setEnd(Point end) { end_ = end; }
  void setText(std::string newText);

 private:
  Point end_;
};

}  // namespace zumel

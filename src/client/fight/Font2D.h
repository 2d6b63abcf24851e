// A number or word that floats up from a fighter's head.
#pragma once

#include "client/fight/GlyphRow.h"

namespace zumel {

class Font2D : public GlyphRow {
 public:
  // It starts `sag` below the head, so that texts of one moment do not cover each other.
  Font2D(Engine& engine, std::string picture, double advance, double sag);

  void setText(std::string text) { spell(std::move(text)); }

  // Puts it behind a head that looks in the direction `dir`, ready to rise.
  void placeOver(Point head, int dir);
  // Takes the way of another text, a little to the side.
  void placeBeside(const Font2D& other, double offset);
  // Where its rise ends, and a way up by `height` for both ends of it.
  Point target() const { return target_; }
  void lift(double height);

  // One logic frame. Answers false once its time is up.
  bool step();
  // In logic frames since it was placed.
  int age() const { return steps_; }

 private:
  double sag_;
  Point target_;
  int steps_ = 0;
};

}  // namespace zumel

/*
 * Placing a text sets its start, its target and a step count of zero; the first step() starts the
 * move, so any lift() must come before it.
 */
#include "client/fight/Font2D.h"

namespace zumel {
namespace {

constexpr int stepsShown = 20;

}  // namespace

Font2D::Font2D(Engine& engine, std::string picture, double advance, double sag)
    : GlyphRow(engine, std::move(picture), advance), sag_(sag) {}

void Font2D::placeOver(Point head, int dir) {
  // With head (100, 200), `dir` 1 and a sag of 10, it rises from (60, 190) to (10, 225).
  setPosition(head + Point(-40 * dir, -sag_));
  target_ = head + Point(-90 * dir, 25);
  steps_ = 0;
}

void Font2D::placeBeside(const Font2D& other, double offset) {
  setPosition(other.position() + Point(offset, 0));
  target_ = other.target_ + Point(offset, 0);
  steps_ = 0;
}

void Font2D::lift(double height) {
  setPosition(position() + Point(0, height));
  target_ = target_ + Point(0, height);
}

bool Font2D::step() {
  if (steps_ == 0) run(moveTo(0.5, target_));
  return ++steps_ <= stepsShown;
}

}  // namespace zumel

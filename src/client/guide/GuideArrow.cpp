#include "client/guide/GuideArrow.h"

#include <cmath>
#include <numbers>

#include "data/Row.h"
#include "engine/Label.h"
#include "ui/UIConfig.h"

namespace zumel {
namespace {

constexpr int aboveItsTarget = 100;
constexpr Size arrowSize{160, 64};
constexpr double bobLength = 20, bobSeconds = 0.3;

// Which way and how far it bobs, and back, in its target's space.
Point bobOf(double rotation) {
  if (rotation == 0) return {bobLength, 0};
  if (rotation == 90) return {0, bobLength};
  if (rotation == 180) return {-bobLength, 0};
  return {0, -bobLength};
}

}  // namespace

GuideArrow::GuideArrow(Engine& engine, const Row& step, Point position)
    : NodeOf(engine, skin("arrow"), Insets{6, 46, 0, 0}),
      label_(add<Label>(18, step.text("label"))) {
  sized(arrowSize.width, arrowSize.height).z(aboveItsTarget);
  label_.colored(ColorConfig::black).at(60, 32);
  const double rotation = step.number("rotate");
  at(position).setRotation(rotation);
  // Turned back, so that it reads upright whichever way the arrow points: turned once more, as on
  // an arrow that points left, it would stand on its head on one that points up or down. There it
  // runs down the shaft a character at a time.
  label_.setRotation(-rotation);
  if (std::abs(std::sin(rotation * std::numbers::pi / 180)) > 0.9) {
    label_.boxed(label_.fontSize() + 2, 0, Align::Center);
  }
  const Point bob = bobOf(rotation);
  run(forever(sequence({moveBy(bobSeconds, bob), moveBy(bobSeconds, bob * -1)})));
}

}  // namespace zumel

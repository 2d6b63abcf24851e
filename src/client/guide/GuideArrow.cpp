#include "client/guide/GuideArrow.h"

#include "data/Row.h"
#include "engine/Label.h"
#include "ui/UIConfig.h"

namespace zumel {
namespace {

constexpr int aboveItsTarget = 100;

Point bobOf(double rotation) {
  if (rotation == 0) return {20, 0};
  if (rotation == 90) return {0, 20};
  if (rotation == 180) return {-20, 0};
  return {0, -20};
}

}  // namespace

GuideArrow::GuideArrow(Engine& engine, const Row& step, Point position)
    : NodeOf(engine, skin("arrow"), Insets{6, 46, 0, 0}) {
  sized(160, 64).at(position).z(aboveItsTarget).setRotation(step.number("rotate"));
  // Turned once more, so that it reads upright on an arrow that points left.
  add<Label>(18, step.text("label")).colored(ColorConfig::black).at(60, 32).setRotation(rotation());

  const Point bob = bobOf(rotation());
  run(forever(sequence({moveBy(0.3, bob), moveBy(0.3, bob * -1)})));
}

}  // namespace zumel

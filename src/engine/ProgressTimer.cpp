/*
 * Draws the revealed share of a sprite as a fan of triangles about its middle; fillUp() animates
 * that share by calling setFill() from a tween.
 */
#include "engine/ProgressTimer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/Canvas.h"

namespace zumel {
namespace {

constexpr Point hub{0.5, 0.5};

// Where a hand that has made this share of a turn meets the edge of the unit square.
Point onEdge(double turn) {
  const Point hand{std::sin(2 * std::numbers::pi * turn), std::cos(2 * std::numbers::pi * turn)};
  // The larger component is scaled to 0.5: at a turn of 0.125 both are about 0.707, so the hand
  // ends at the corner (1, 1).
  return hub + hand * (0.5 / std::max(std::abs(hand.x), std::abs(hand.y)));
}

}  // namespace

void ProgressTimer::setFill(double fill) { fill_ = std::clamp(fill, 0.0, 1.0); }

void ProgressTimer::draw(Canvas& canvas, const Paint& paint) const {
  if (!frame().texture || fill_ == 0) return;
  std::vector<Point> fan{hub, onEdge(0)};
  // Corners lie at 1/8, 3/8, 5/8 and 7/8 of a turn. Without those already passed, the fan's rim
  // would cut straight across them.
  for (double corner = 0.125; corner < fill_; corner += 0.25) fan.push_back(onEdge(corner));
  fan.push_back(onEdge(fill_));
  canvas.drawFan(*frame().texture, fan, {{}, size()}, paint);
}

Action fillUp(double seconds) {
  return {[seconds](Node& node) {
    auto& timer = dynamic_cast<ProgressTimer&>(node);
    const double from = timer.fill() < 1 ? timer.fill() : 0;
    timer.setFill(from);
    return tween(seconds, [&timer, from](double t) { timer.setFill(std::lerp(from, 1, t)); })
        .start(node);
  }};
}

}  // namespace zumel

// Points, boxes and transforms of the plane. As in SVG, y grows downwards and angles are degrees,
// clockwise.
#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace zumel::content {

struct Point {
  double x = 0, y = 0;
};

// Empty until it includes something.
struct Box {
  static constexpr double far = std::numeric_limits<double>::infinity();
  double left = far, top = far, right = -far, bottom = -far;

  bool empty() const { return left > right; }

  void include(const Box& box) {
    *this = {std::min(left, box.left), std::min(top, box.top), std::max(right, box.right),
             std::max(bottom, box.bottom)};
  }
  void include(Point point) { include(Box{point.x, point.y, point.x, point.y}); }
};

// In the order of SVG's matrix().
struct Transform {
  double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;

  // Scales, then turns, then moves.
  static Transform of(Point offset, double angle, Point scale) {
    const double sin = std::sin(angle * std::numbers::pi / 180);
    const double cos = std::cos(angle * std::numbers::pi / 180);
    return {cos * scale.x, sin * scale.x, -sin * scale.y, cos * scale.y, offset.x, offset.y};
  }

  Point operator()(Point p) const { return {a * p.x + c * p.y + e, b * p.x + d * p.y + f}; }

  Transform operator*(const Transform& inner) const {
    const Point origin = (*this)({inner.e, inner.f});
    return {a * inner.a + c * inner.b,
            b * inner.a + d * inner.b,
            a * inner.c + c * inner.d,
            b * inner.c + d * inner.d,
            origin.x,
            origin.y};
  }
};

}  // namespace zumel::content

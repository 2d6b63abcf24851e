/*
 * Does the arithmetic of points, rectangles and affine maps, with no state beyond the operands.
 */
#include "engine/Geometry.h"

#include <algorithm>
#include <cmath>

namespace zumel {

double Point::length() const { return std::hypot(x, y); }

bool Rect::contains(Point point) const {
  return point.x >= x && point.x <= x + width && point.y >= y && point.y <= y + height;
}

Rect Rect::intersection(const Rect& other) const {
  const double left = std::max(x, other.x);
  const double bottom = std::max(y, other.y);
  // Rectangles that do not meet give a negative size, which empty() catches: spans 0 to 10 and 15
  // to 20 give left 15 and width 10 - 15 = -5.
  return {left, bottom, std::min(x + width, other.x + other.width) - left,
          std::min(y + height, other.y + other.height) - bottom};
}

Rect Transform::bounds(const Rect& rect) const {
  // Absolute values keep the size positive under mirroring. A quarter turn (a = 0, b = 1, c = -1,
  // d = 0) makes 4 by 2 into 2 by 4.
  const double width = std::abs(a * rect.width) + std::abs(c * rect.height);
  const double height = std::abs(b * rect.width) + std::abs(d * rect.height);
  const Point center = (*this)(rect.center());
  return {center.x - width / 2, center.y - height / 2, width, height};
}

Transform Transform::inverse() const {
  const double determinant = a * d - b * c;
  // NAN spreads to all six members, so a point mapped by them fails every contains().
  const double k = determinant == 0 ? NAN : 1 / determinant;
  return {d * k, -b * k, -c * k, a * k, (c * ty - d * tx) * k, (b * tx - a * ty) * k};
}

Transform operator*(const Transform& outer, const Transform& inner) {
  const Point origin = outer({inner.tx, inner.ty});
  return {outer.a * inner.a + outer.c * inner.b,
          outer.b * inner.a + outer.d * inner.b,
          outer.a * inner.c + outer.c * inner.d,
          outer.b * inner.c + outer.d * inner.d,
          origin.x,
          origin.y};
}

}  // namespace zumel

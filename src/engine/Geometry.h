// Points, rectangles and colours. The stage's origin is at the lower left, and y grows upwards.
#pragma once

#include <cstdint>

namespace zumel {

struct Point {
  double x = 0, y = 0;

  // A constructor, so that braces take whole numbers too.
  constexpr Point() = default;
  constexpr Point(auto atX, auto atY) : x(atX), y(atY) {}

  friend Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
  friend Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
  friend Point operator*(Point a, double factor) { return {a.x * factor, a.y * factor}; }
  bool operator==(const Point&) const = default;

  double length() const;
};

struct Size {
  double width = 0, height = 0;

  constexpr Size() = default;
  constexpr Size(auto w, auto h) : width(w), height(h) {}

  Point center() const { return {width / 2, height / 2}; }
  bool operator==(const Size&) const = default;
};

struct Rect {
  double x = 0, y = 0, width = 0, height = 0;

  constexpr Rect() = default;
  constexpr Rect(auto left, auto bottom, auto w, auto h)
      : x(left), y(bottom), width(w), height(h) {}
  constexpr Rect(Point origin, Size size) : Rect(origin.x, origin.y, size.width, size.height) {}

  Size size() const { return {width, height}; }
  Point center() const { return {x + width / 2, y + height / 2}; }
  bool empty() const { return width <= 0 || height <= 0; }
  // Edges included.
  bool contains(Point point) const;
  Rect intersection(const Rect& other) const;
  bool operator==(const Rect&) const = default;
};

// An affine map: (x, y) goes to (a x + c y + tx, b x + d y + ty).
struct Transform {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  Point operator()(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // The smallest upright rectangle around the mapped one.
  Rect bounds(const Rect& rect) const;
  // Where nothing maps to a point (a scale of 0), the inverse gives not-a-number.
  Transform inverse() const;

  // First `inner`, then `outer`.
  friend Transform operator*(const Transform& outer, const Transform& inner);
};

struct Color {
  uint8_t r = 255, g = 255, b = 255;

  bool operator==(const Color&) const = default;
};

}  // namespace zumel

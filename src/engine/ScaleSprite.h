// A nine-slice picture: its corners keep their size, its edges stretch along one axis and its
// middle along both. It starts with the size of its image.
#pragma once

#include <string>

#include "engine/Node.h"

namespace zumel {

class Texture;

struct Insets {
  double left, right, top, bottom;

  constexpr Insets(double all = 0) : Insets(all, all) {}
  constexpr Insets(double sides, double ends) : Insets(sides, sides, ends, ends) {}
  constexpr Insets(double l, double r, double t, double b) : left(l), right(r), top(t), bottom(b) {}
};

class ScaleSprite : public NodeOf<ScaleSprite> {
 public:
  ScaleSprite(Engine& engine, const std::string& path, Insets insets);

  // Keeps the size.
  void setImage(const std::string& path);
  const std::string& image() const { return path_; }

  void setWidth(double newWidth) { setSize({newWidth, height()}); }

 protected:
  void draw(Canvas& canvas, const Paint& paint) const override;

 private:
  std::string path_;
  std::shared_ptr<const Texture> texture_;
  Insets insets_;
};

}  // namespace zumel

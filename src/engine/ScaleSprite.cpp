/*
 * Cuts the image and the node into three columns and three rows by the same insets, then draws
 * each of the nine cells of the image into its counterpart.
 */
#include "engine/ScaleSprite.h"

#include <array>

#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/Texture.h"

namespace zumel {
namespace {

// The four edges along one axis. Borders that do not fit shrink in proportion.
std::array<double, 4> cuts(double length, double first, double last) {
  // Borders of 30 and 10 in a length of 20 are halved to 15 and 5, so the middle gets a length of
  // 0 and not a negative one.
  const double shrink = first + last > length && length >= 0 ? length / (first + last) : 1;
  return {0, first * shrink, length - last * shrink, length};
}

}  // namespace

ScaleSprite::ScaleSprite(Engine& engine, const std::string& path, Insets insets)
    : NodeOf(engine), insets_(insets) {
  setImage(path);
  Node::setSize(texture_->size());
}

void ScaleSprite::setImage(const std::string& path) {
  path_ = path;
  texture_ = engine().textures().get(path);
}

void ScaleSprite::draw(Canvas& canvas, const Paint& paint) const {
  const auto u = cuts(texture_->size().width, insets_.left, insets_.right);
  const auto v = cuts(texture_->size().height, insets_.top, insets_.bottom);
  const auto x = cuts(width(), insets_.left, insets_.right);
  const auto y = cuts(height(), insets_.top, insets_.bottom);
  for (size_t j = 0; j < 3; ++j) {
    for (size_t i = 0; i < 3; ++i) {
      // The cuts count from the top, but a node's y grows upwards, so the target's y is the height
      // less the cell's lower cut.
      canvas.draw(*texture_, {u[i], v[j], u[i + 1] - u[i], v[j + 1] - v[j]},
                  {x[i], height() - y[j + 1], x[i + 1] - x[i], y[j + 1] - y[j]}, paint);
    }
  }
}

}  // namespace zumel

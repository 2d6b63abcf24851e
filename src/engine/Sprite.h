// A picture, or a rectangle of one. A sprite takes the size of what it shows; given another size,
// it stretches.
#pragma once

#include <string>

#include "engine/Node.h"

namespace zumel {

class Texture;

// A rectangle of a texture, in pixels from its top left corner.
struct SpriteFrame {
  std::shared_ptr<const Texture> texture;
  Rect rect;
};

class Sprite : public NodeOf<Sprite> {
 public:
  explicit Sprite(Engine& engine) : NodeOf(engine) {}
  Sprite(Engine& engine, const std::string& path);

  void setImage(const std::string& path);
  // Shows nothing, and has no size, until the next image.
  void hideImage();
  // What the constructor or setImage() was given; "" while hidden.
  const std::string& image() const { return path_; }

  void setTextureRect(const Rect& rect);
  // One cell of a picture that is a grid, counted from 0 row by row from the top left.
  void setGridFrame(Size cell, int index);
  void setFrame(const SpriteFrame& frame);
  const SpriteFrame& frame() const { return frame_; }

  // Mirrors the picture within its own size; children stay as they are.
  void setFlipX(bool flipped) { flipX_ = flipped; }

 protected:
  void draw(Canvas& canvas, const Paint& paint) const override;

 private:
  std::string path_;
  SpriteFrame frame_;
  bool flipX_ = false;
};

// Shows each frame for `delay` seconds. Runs on sprites only.
Action animate(std::vector<SpriteFrame> frames, double delay);

}  // namespace zumel

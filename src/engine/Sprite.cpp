/*
 * Shows a rectangle of a texture. The ways to change the picture all end in setTextureRect(),
 * which sets the node's size too, so a stretched sprite loses its size with each new frame.
 */
#include "engine/Sprite.h"

#include <algorithm>

#include "base/NumberText.h"
#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/Texture.h"

namespace zumel {

Sprite::Sprite(Engine& engine, const std::string& path) : NodeOf(engine) { setImage(path); }

void Sprite::setImage(const std::string& path) {
  path_ = path;
  const TexturePtr texture = engine().textures().get(path);
  setFrame({texture, {{}, texture->size()}});
}

void Sprite::hideImage() {
  path_.clear();
  setFrame({});
}

void Sprite::setTextureRect(const Rect& rect) {
  frame_.rect = rect;
  setSize(rect.size());
}

void Sprite::setGridFrame(Size cell, int index) {
  if (!frame_.texture || cell.width <= 0) return;
  // In a picture 100 wide, three cells of 30 fit a row, so index 4 is column 1 of row 1.
  const int columns = std::max(1, toInt(frame_.texture->size().width / cell.width));
  const int row = index / columns;
  setTextureRect({{index % columns * cell.width, row * cell.height}, cell});
}

void Sprite::setFrame(const SpriteFrame& frame) {
  frame_.texture = frame.texture;
  setTextureRect(frame.rect);
}

void Sprite::draw(Canvas& canvas, const Paint& paint) const {
  if (!frame_.texture) return;
  Paint own = paint;
  // Sends x to width - x, which keeps the mirrored picture within the same box.
  if (flipX_) own.transform = paint.transform * Transform{.a = -1, .tx = width()};
  canvas.draw(*frame_.texture, frame_.rect, {{}, size()}, own);
}

Action animate(std::vector<SpriteFrame> frames, double delay) {
  return {[frames = std::move(frames), delay](Node& node) {
    const auto count = static_cast<int>(frames.size());
    const auto show = [frames, count, &sprite = dynamic_cast<Sprite&>(node)](double t) {
      // At t = 1 the product equals the count, one past the last frame, hence the cap.
      if (count > 0) sprite.setFrame(frames[std::min(toInt(t * count), count - 1)]);
    };
    // Puts the first frame up at once, without waiting for the tween.
    show(0);
    return tween(count * delay, show).start(node);
  }};
}

}  // namespace zumel

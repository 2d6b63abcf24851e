// What nodes draw on. The window is one; a benchmark or a test can be another.
#pragma once

#include <optional>
#include <span>

#include "engine/Geometry.h"

namespace zumel {

class Texture;

// What a node inherits from its ancestors, and its own share.
struct Paint {
  Transform transform;  // From the node's space to the stage.
  Color color;
  double opacity = 1;
  bool gray = false;
  std::optional<Rect> clip;  // On the stage.
};

class Canvas {
 public:
  virtual ~Canvas() = default;

  // Screen pixels for each unit of the stage.
  virtual double density() const = 0;

  // `source` is in the texture's pixels from its top left; `target` is in the node's space.
  virtual void draw(const Texture& texture, const Rect& source, const Rect& target,
                    const Paint& paint) = 0;
  // The part of a small texture, stretched over `target`, that a fan of triangles covers. Its
  // points run from (0, 0) at the lower left to (1, 1), and the first is the hub.
  virtual void drawFan(const Texture& texture, std::span<const Point> fan, const Rect& target,
                       const Paint& paint) = 0;
  virtual void fill(const Rect& target, const Paint& paint) = 0;
};

}  // namespace zumel

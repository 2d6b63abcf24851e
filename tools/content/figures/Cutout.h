// A piece of SVG, drawn around its own origin, that is rasterised once and then pasted into any
// number of frames. That happens on first use, from any thread, so a build in which nothing has
// changed draws nothing.
#pragma once

#include <mutex>
#include <optional>
#include <vector>

#include "content/Image.h"
#include "content/figures/Geometry.h"

namespace zumel::content {

class Cutout {
 public:
  // `resolution` is in pixels for each unit of the drawing.
  Cutout(std::string svg, double resolution);

  const std::string& svg() const { return svg_; }
  size_t hash() const { return hash_; }

  // Around what is visible of it.
  Box bounds(const Transform& transform) const;
  void paste(Image& target, const Transform& transform, double opacity) const;

 private:
  struct Raster {
    Image image;
    Transform toDrawing;
    std::vector<Point> rim;  // The ends of each row of ink, in the drawing's units.
  };

  const Raster& raster() const;

  std::string svg_;
  double resolution_;
  size_t hash_;
  mutable std::once_flag drawn_;
  mutable std::optional<Raster> raster_;
};

}  // namespace zumel::content

// One animation file: its texture, a grid of frames cut as tight as the action allows, and its
// record in the resource index.
#pragma once

#include "content/figures/Figure.h"

namespace zumel::content {

struct Animation {
  std::vector<Frame> frames;

  // What the rectangles are measured from.
  std::vector<Frame> solid;  // For each frame, the pieces that can be hit.
  Frame striking;            // The pieces that strike, of all live frames together.
  FrameRange live{Value()};
  bool strikesAround = false;

  // Changes whenever the texture or the record would.
  std::string fingerprint() const;

  Image texture() const;
  Value record() const;
};

}  // namespace zumel::content

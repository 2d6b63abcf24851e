// A picture that takes every touch that begins on it and does nothing with it, so that what lies
// under it does not react: the back of a popup that is not a nine-slice frame. Like a plain node it
// has no size of its own, so the picture and its children stand around its middle.
#pragma once

#include "engine/MenuItem.h"

namespace zumel {

class PanelSprite : public NodeOf<PanelSprite> {
 public:
  // The touched area is `size`, a side given as 0 that of the picture, with the picture at its
  // lower left corner.
  PanelSprite(Engine& engine, const std::string& picture, Size size = {});

  Size frameSize() const { return item_.size(); }

 private:
  MenuItem& item_;
};

}  // namespace zumel

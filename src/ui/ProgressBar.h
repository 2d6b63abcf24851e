// A horizontal bar, centred on its position. Even when empty it shows the two caps of its fill.
#pragma once

#include "engine/ScaleSprite.h"

namespace zumel {

class ProgressBar : public NodeOf<ProgressBar> {
 public:
  // `back` may be "". `padding` is the width of the caps, which do not stretch.
  ProgressBar(Engine& engine, const std::string& fill, const std::string& back, double padding,
              double width);

  // A maximum that is not positive is logged, and leaves the bar as it is.
  void setProgress(double value, double maximum);
  double fillWidth() const { return fill_.width(); }

 private:
  ScaleSprite& fill_;
  double padding_, fullWidth_;
};

}  // namespace zumel

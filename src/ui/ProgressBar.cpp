/*
 * Shows a share as the width of a fill anchored at its left end, so that it grows to the right
 * only.
 */
#include "ui/ProgressBar.h"

#include <algorithm>

#include "base/Log.h"

namespace zumel {

ProgressBar::ProgressBar(Engine& engine, const std::string& fill, const std::string& back,
                         double padding, double width)
    : NodeOf(engine),
      fill_(add<ScaleSprite>(fill, Insets{padding, 0}).anchored(0, 0.5).at(-width / 2, -1)),
      padding_(padding),
      fullWidth_(width) {
  if (!back.empty()) add<ScaleSprite>(back, Insets{padding, 0}).z(-1).setWidth(width);
  setProgress(0, 1);
}

void ProgressBar::setProgress(double value, double maximum) {
  // Put as a negation, so that NaN is turned away as well.
  if (!(maximum > 0)) return logPrint("ProgressBar: no maximum", maximum);
  // With caps of 10 and a width of 200, 30 of 60 gives 100, 1 of 60 is raised to 20, and 90 of 60
  // is held at 200.
  fill_.setWidth(std::max(2 * padding_, std::min(value / maximum, 1.0) * fullWidth_));
}

}  // namespace zumel

// A step of the tutorial: the id of its row in "Guide". Screens raise steps at fixed moments, and
// each feature names the steps of its own screens in its GuideSteps.h, in the namespace
// GuideConfig.
#pragma once

namespace zumel {

struct GuideStep {
  int id;

  friend bool operator==(GuideStep, GuideStep) = default;
};

}  // namespace zumel

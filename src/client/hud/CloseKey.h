// At a desktop, the Escape key closes the screen or tooltip on top, as its close button would; one
// without such a button, such as the story strip, stays.
#pragma once

#include "base/Subscription.h"

namespace zumel {

struct Core;

class CloseKey {
 public:
  explicit CloseKey(Core& core);

 private:
  void closeTop();

  Core& core_;
  Subscription key_;
};

}  // namespace zumel

// A menu into which a newly unlocked function flies. The tutorial finds it among the anchors, by
// the `target` of the function's row of "Menu", and knows no more of it than this.
#pragma once

#include "base/Id.h"
#include "engine/Geometry.h"

namespace zumel {

class UnlockMenu {
 public:
  // Where, in the window, the entry's icon should land. A folded menu unfolds for it.
  virtual Point landingPlace(const Key& menuId) = 0;
  // Gives a newly unlocked entry its item, unless it has one.
  virtual void insert(const Key& menuId) = 0;

 protected:
  ~UnlockMenu() = default;
};

}  // namespace zumel

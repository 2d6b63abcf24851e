// A star of a constellation: dark, or lit in the colour of its tier, and twinkling while lit.
#pragma once

#include "engine/Sprite.h"

namespace zumel {

class StarItem : public NodeOf<StarItem, Sprite> {
 public:
  explicit StarItem(Engine& engine);

  // 0 is dark; 1 to 5 are the tiers.
  void setState(int tier);
  int state() const { return state_; }
  void start();
  void stop() { anim_.remove(); }
  bool twinkling() const { return static_cast<bool>(anim_); }

 private:
  int state_ = 0;
  NodeRef<> anim_;
};

}  // namespace zumel

/*
 * Sets a star's picture by tier and lays the twinkle over it, each independent of the other.
 */
#include "client/holywar/StarItem.h"

#include "ui/Animation.h"
#include "ui/Pictures.h"

namespace zumel {

StarItem::StarItem(Engine& engine) : NodeOf(engine) { setState(0); }

void StarItem::setState(int tier) {
  state_ = tier;
  setImage(uiPicture("star", "starItem", tier));
}

void StarItem::start() {
  // Starting a star that already twinkles must not stack a second animation on it.
  if (anim_) return;
  anim_ = add<Animation>(Effects::star).at(size().center() + Point{2, 24});
}

}  // namespace zumel

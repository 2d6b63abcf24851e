#include "ui/Attention.h"

#include "engine/Label.h"
#include "ui/Animation.h"
#include "ui/UIConfig.h"

namespace zumel {

void Attention::showNum(int count) {
  count_ = count;
  badge_.remove();
  if (count <= 0) return;
  auto& badge = host_.add<Sprite>(skin("mark")).at(badgePosition()).z(1);
  badge.add<Label>(16, std::to_string(count)).at(badge.size().center());
  badge_ = badge;
}

void Attention::showMark(bool shown) {
  hint_.remove();
  if (shown) hint_ = host_.add<Sprite>(skin("hint")).at(badgePosition()).z(2);
}

void Attention::shine(bool shining) {
  // Closing a screen may have stopped the frames of a shine that is still there.
  if (shining && shine_ && shine_->hasActions()) return;
  shine_.remove();
  // Under the button, so that its sparkles pass behind the picture and the caption.
  if (shining) shine_ = host_.add<Animation>(Effects::shining).at(shinePosition()).z(-1);
}

void Attention::shake(bool shaking) {
  host_.stopAction(swing_);
  swing_ = host_.run(shaking ? forever(sequence({rotateTo(0.4, -20), rotateTo(0.4, 20)}))
                             : rotateTo(0.1, 0));
}

}  // namespace zumel

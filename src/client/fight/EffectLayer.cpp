/*
 * Plays sprite animations by counted frames. addEffect() starts one or restarts a running one, and
 * each enterFrame() shows every effect's next frame, then removes those that have ended.
 */
#include "client/fight/EffectLayer.h"

#include <algorithm>

#include "ui/FigureSprite.h"

namespace zumel {

bool EffectLayer::BattleEffect::play() {
  sprite->showFrame(frame);
  if (++frame < sprite->frameCount()) return true;
  frame = 0;
  // An animation without frames ends even as a loop, since it could never show anything.
  return repeat == Repeat::Loop && sprite->frameCount() > 0;
}

void EffectLayer::addEffect(const std::string& key, Point position, Repeat repeat, int maxCount) {
  const auto oldest = std::ranges::find(effects_, key, &BattleEffect::key);
  // While none of this key runs, one is added even for a `maxCount` of 0, so `oldest` is valid
  // below.
  if (oldest == effects_.end() ||
      std::ranges::count(effects_, key, &BattleEffect::key) < maxCount) {
    effects_.push_back({key, repeat, &add<FigureSprite>(index_, key).at(position)});
    return;
  }
  oldest->sprite->at(position);
  oldest->frame = 0;
  oldest->play();
}

void EffectLayer::enterFrame() {
  std::erase_if(effects_, [](BattleEffect& effect) {
    if (effect.play()) return false;
    effect.sprite->removeFromParent();
    return true;
  });
}

}  // namespace zumel

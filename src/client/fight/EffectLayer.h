// The sparks and auras before or behind one fighter. They advance with the battle's frames, so they
// stand still when the fighter does.
#pragma once

#include <string>

#include "engine/Node.h"

namespace zumel {

class BattleRes;
class FigureSprite;

class EffectLayer : public NodeOf<EffectLayer> {
 public:
  enum class Repeat { Once, Loop };

  EffectLayer(Engine& engine, const BattleRes& index) : NodeOf(engine), index_(index) {}

  // With `maxCount` of that animation running, the oldest starts over at the new place instead.
  void addEffect(const std::string& key, Point position, Repeat repeat, int maxCount);
  void enterFrame();

 private:
  struct BattleEffect {
    std::string key;
    Repeat repeat;
    FigureSprite* sprite;
    int frame = 0;

    // Shows the next frame. Answers false when that was the last.
    bool play();
  };

  const BattleRes& index_;
  std::vector<BattleEffect> effects_;
};

}  // namespace zumel

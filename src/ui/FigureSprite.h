// One animation of the resource index, by its key: a body, a weapon, a projectile. It stands with
// the animation's anchor, which for a figure is its foot point, on its position.
#pragma once

#include "engine/Sprite.h"

namespace zumel {

struct AnimationRecord;
class BattleRes;

class FigureSprite : public NodeOf<FigureSprite, Sprite> {
 public:
  static constexpr double frameSeconds = 0.033;

  // Shows the first frame. A key that the index lacks is reported as missing, and shows nothing.
  FigureSprite(Engine& engine, const BattleRes& index, const std::string& key);

  int frameCount() const;
  // Counted from 0. Beyond the ends it shows the first or the last.
  void showFrame(int index);
  // Forever, at `frameSeconds` a frame, showing every `stride`-th frame only: the loop takes as
  // long whatever the stride.
  void loop(int stride = 1);

  // Mirrors the figure about its anchor.
  void faceLeft(bool left);

  // Sprites that show the animation keep it for as long as they live.
  static void removeAnimation(Engine& engine, const std::string& key);

 private:
  const AnimationRecord* record_;
};

}  // namespace zumel

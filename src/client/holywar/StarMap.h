// One constellation track as a picture: the ten stars of the tier that the track has come to,
// placed where its rows say, lit up to its level and joined by lines, over the track's background.
#pragma once

#include <vector>

#include "client/core/Module.h"
#include "engine/Sprite.h"

namespace zumel {

class StarItem;

class StarMap : public NodeOf<StarMap, Sprite>, public Module {
 public:
  // From this level on a track is drawn complete.
  static constexpr int maxLevel = 50;

  explicit StarMap(Core& core);

  static std::string background(int track);

  void show(int track, int level);
  // Stills the lit stars.
  void stop();
  const StarItem& star(int number) const { return *stars_.at(number - 1); }

 private:
  std::vector<StarItem*> stars_;
  std::vector<Sprite*> lines_;
};

}  // namespace zumel

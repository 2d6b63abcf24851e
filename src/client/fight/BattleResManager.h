// Loads one battle's pictures under the loading screen, two on each tick, and keeps them in the
// texture cache for as long as it lives.
#pragma once

#include "client/fight/BattleResList.h"

namespace zumel {

class Loading;
class TextureCache;

class BattleResManager {
 public:
  BattleResManager(TextureCache& textures, Loading& screen, BattleResList list);
  BattleResManager(const BattleResManager&) = delete;
  ~BattleResManager();

  // Answers true once, on the tick after that of the last entry.
  bool step();

 private:
  TextureCache& textures_;
  Loading& screen_;
  BattleResList list_;
  size_t loaded_ = 0;
  bool isLoading_ = true;
};

}  // namespace zumel

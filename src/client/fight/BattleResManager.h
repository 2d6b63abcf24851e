// Loads one battle's pictures under the loading screen, two on each tick, and holds them for as
// long as it lives. When the battle ends, the cache forgets them.
#pragma once

#include <memory>
#include <vector>

#include "client/fight/BattleResList.h"

namespace zumel {

class Loading;
class Texture;
class TextureCache;

class BattleResManager {
 public:
  BattleResManager(TextureCache& textures, Loading& screen, BattleResList list);
  BattleResManager(const BattleResManager&) = delete;
  ~BattleResManager();

  // Answers true once, on the tick after that of the last entry.
  bool step();
  // Once the fight is over its pictures are no longer held: whatever still shows stays, and the
  // rest may go, to be read again should it be drawn. Answers true the first time.
  bool letGo();

 private:
  TextureCache& textures_;
  Loading& screen_;
  BattleResList list_;
  std::vector<std::shared_ptr<const Texture>> loaded_;
  bool isLoading_ = true;
  bool held_ = true;
};

}  // namespace zumel

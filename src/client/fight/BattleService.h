// The road into a battle and out of it: the server announces one, its pictures load, its scene
// takes the place of the town, and the player comes back from its result.
#pragma once

#include <memory>

#include "client/core/Module.h"

namespace zumel {

struct BattleKit;
class Loading;
class TooltipManager;

class BattleService : public Module {
 public:
  BattleService(Core& core, Loading& loading, TooltipManager& tooltips);
  ~BattleService();

 private:
  struct Battle;

  void onPrepareEnterBattle(const Value& message);
  void onServerExitBattle(const Id& key, const Value& exitInfo, const Value::List& itemList);
  void tick();
  void resComplete();
  void leave();
  void discardBattle();

  Loading& loading_;
  std::unique_ptr<BattleKit> kit_;
  std::unique_ptr<Battle> battle_;
};

}  // namespace zumel

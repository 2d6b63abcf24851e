// The server's word on a quick clear of a dungeon.
#pragma once

#include "client/core/Module.h"

namespace zumel {

class DungeonService : public Module {
 public:
  explicit DungeonService(Core& core);

 private:
  void onDungeonRaid(const Value::List& gains) const;
};

}  // namespace zumel

// Stores the server's changes in the player record, and announces each as an event.
#pragma once

#include "client/core/Module.h"

namespace zumel {

class PlayerService : public Module {
 public:
  explicit PlayerService(Core& core);

 private:
  // The key is a field's name, or a list of a container's name and a slot key.
  void onDataChange(const Value& key, const Value& value);
  void swap(const std::string& bag1, const Id& slot1, const std::string& bag2, const Id& slot2);
  void onPropList(const Value::List& gains);
};

}  // namespace zumel

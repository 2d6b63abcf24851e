// The buffs that a union lends its members: b_unionBuff, a map from property name to value.
#pragma once

#include "server/world/Rules.h"

namespace zumel::server {

class UnionBuff : public Rules {
 public:
  using Rules::Rules;

  // At login: asks the union for them. False without a union.
  bool get(Player& player);
  void set(Player& player, const Value& buffs);
  void setSpec(Player& player, const std::string& name, const Value& value);
  void clear(Player& player);
  // Hands each buff to the property set, as update(name, value).
  static void updateProp(const Value& record,
                         const std::function<void(const std::string&, double)>& update);
};

}  // namespace zumel::server

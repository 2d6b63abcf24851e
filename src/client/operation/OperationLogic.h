// What a tier of an operation event asks and how it is claimed: the sign of its comparison, and the
// claim request. The server answers a claim with the change of `b_act`, not with a message.
#pragma once

#include "client/core/Module.h"

namespace zumel {

class OperationLogic : public Module {
 public:
  explicit OperationLogic(Core& core) : Module(core) {}

  // The sign of a comparison code, "" for one that has none.
  static std::string cmpInfo(const Value& code);

  // `index` is the tier, "1" to "10".
  void getOpAward(const Value& actId, const std::string& index) const;
};

}  // namespace zumel

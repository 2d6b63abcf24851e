/*
 * Turns a tier's comparison code into a sign and sends the claim of a tier to the server, keeping
 * no state of its own.
 */
#include "client/operation/OperationLogic.h"

#include "net/rpc/Operation.h"

namespace zumel {

std::string OperationLogic::cmpInfo(const Value& code) {
  static const std::map<int, std::string> signs{
      {2, "≥"}, {-2, "≤"}, {0, "="}, {1, "＞"}, {-1, "＜"}};
  // Empty input must leave before the lookup, since 0 is itself a code and stands for "=".
  if (!code.isNumber() && code.text().empty()) return "";
  const auto found = signs.find(code.integer());
  return found == signs.end() ? "" : found->second;
}

void OperationLogic::getOpAward(const Value& actId, const std::string& index) const {
  request(RPC::getOpAward, actId, index);
}

}  // namespace zumel

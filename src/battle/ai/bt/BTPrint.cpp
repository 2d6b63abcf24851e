/*
 * Makes a nested map out of a node and its children, and prints such a map by recursion, with an
 * indent that grows at each level.
 */
#include "battle/ai/bt/BTPrint.h"

namespace zumel::battle {
namespace {

void dump(std::string& out, const Value& map, const std::string& indent) {
  size_t left = map.size();
  for (const auto& [key, value] : map.map()) {
    out += "+" + key;
    // Counting down first tells the last entry that nothing follows it, so no bar is drawn below
    // it and no new line begins.
    --left;
    if (value.isMap()) {
      dump(out, value, indent + (left ? "|" : " ") + std::string(key.size(), ' '));
    } else {
      out += " [" + value.text() + "]";
    }
    if (left) out += "\n" + indent;
  }
}

}  // namespace

Value BTPrint::describe(const BTNode& node) {
  Value map = Value::object({{"kind", kindName(node.data().kind)}});
  if (!node.data().name.empty()) map.set("name", node.data().name);
  Value children;
  for (const auto& child : node.subNodes()) children.set(children.size() + 1, describe(*child));
  return map.set("subNodes", children);
}

std::string BTPrint::print(const Value& map) {
  std::string out;
  dump(out, map, "");
  return out;
}

}  // namespace zumel::battle

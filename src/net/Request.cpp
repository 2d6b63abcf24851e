#include "net/Request.h"

namespace zumel {
namespace {

// Made on first use, since the declarations of other files may come first.
std::vector<WireName>& catalogue() {
  static std::vector<WireName> names;
  return names;
}

}  // namespace

const std::vector<WireName>& declaredWire() { return catalogue(); }

void declareWire(WireName name) { catalogue().push_back(name); }

}  // namespace zumel

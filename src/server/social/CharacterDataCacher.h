// Finds another character's record: online by id or by name, else stored, by id only.
#pragma once

#include <optional>

#include "server/world/World.h"

namespace zumel::server {

class CharacterDataCacher {
 public:
  explicit CharacterDataCacher(World& world) : world_(world) {}

  std::optional<Value> getCharData(const Value& idOrName) const;

 private:
  World& world_;
};

}  // namespace zumel::server

// The story strip, and the script functions that speak its lines.
#pragma once

#include "client/core/Module.h"

namespace zumel {

class StoryFeature : public Module {
 public:
  explicit StoryFeature(Core& core);

 private:
  void sayAs(const Row& speaker, const Row& looks, const Value& text) const;
};

}  // namespace zumel

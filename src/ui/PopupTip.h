// A toast: one line on a strip, which fades and then removes itself. While it shows, the strip
// takes the touches that land on it.
#pragma once

#include <string>

#include "engine/Node.h"

namespace zumel {

class PopupTip : public NodeOf<PopupTip> {
 public:
  PopupTip(Engine& engine, std::string text);
};

}  // namespace zumel

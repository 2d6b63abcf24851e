// The notice that the connection is lost. It covers everything, and its one button ends the
// program.
#pragma once

#include "ui/ScaleMenu.h"

namespace zumel {

class LosePanel : public NodeOf<LosePanel, ScaleMenu> {
 public:
  explicit LosePanel(Engine& engine);
};

}  // namespace zumel

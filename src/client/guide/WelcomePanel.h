// The strip that greets a new character. Its one button starts the tutorial.
#pragma once

#include "client/core/Panel.h"

namespace zumel {

class Text;

class WelcomePanel : public Panel {
 public:
  explicit WelcomePanel(Core& core);

 private:
  void reset(const Value&) override;

  Text* greeting_;
};

}  // namespace zumel

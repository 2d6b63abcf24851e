// The strip that greets a new character. Its one button, or Space, Enter or J, starts the tutorial.
#pragma once

#include "client/core/Panel.h"

namespace zumel {

class Text;

class WelcomePanel : public Panel {
 public:
  explicit WelcomePanel(Core& core);

 private:
  void reset(const Value&) override;
  void onClose() override;
  void enter();

  Text* greeting_;
  Subscription key_;
};

}  // namespace zumel

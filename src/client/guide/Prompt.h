// A picture that grows out of the middle of the window to announce something new, and stays until
// it is tapped. Its kind's flag is up from its making until any prompt of that kind is tapped.
#pragma once

#include "client/core/Module.h"
#include "ui/Clearance.h"

namespace zumel {

class MenuItem;

class Prompt : public Notice, public Module {
 protected:
  static constexpr double growSeconds = 0.5;

  // `back` names a picture of "res/ui/guide/".
  Prompt(Core& core, bool Prompts::*flag, std::string_view back);

  // The back has gone and the flag is down.
  virtual void close() = 0;

 private:
  // Under an open screen whose title bar, close button or speaker it would cover, it waits beneath
  // that screen, and comes back on top when the screen closes.
  void keepHeadersClear();

  MenuItem* back_;
  Subscription placeCheck_;
};

}  // namespace zumel

// A picture that grows out of the middle of the window to announce something new, and stays until
// it is tapped. Its kind's flag is up from its making until any prompt of that kind is tapped.
// Prompts that come together stack at the middle, the newest on top.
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
  // What a tap does.
  void dismiss();
  // On top of every other prompt, on the stage, where a tap would reach it.
  bool isFirstInLine() const;

 private:
  bool Prompts::*flag_;
  MenuItem* back_;
  bool tapped_ = false;
};

}  // namespace zumel

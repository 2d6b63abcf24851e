// A picture that grows out of the middle of the window to announce something new, and stays until
// it is tapped. Its kind's flag is up from its making until any prompt of that kind is tapped.
// Prompts that come together stand at the same place, of which only the newest shows: the others,
// of other sizes, would show their edges, hints and headlines around it. Each shows in its turn.
#pragma once

#include "client/core/Module.h"
#include "ui/Clearance.h"
#include "ui/PanelManager.h"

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
  // Over every other prompt and under no screen, on the stage, where a tap would reach it.
  bool isFirstInLine() const;

 private:
  // Under a screen opened after it came, or one whose title bar, close button, speaker or story it
  // would cover, it waits unseen beneath that screen, and comes back on top when the screen closes.
  void keepHeadersClear();
  // Those that have not been tapped, wherever they wait.
  std::vector<Prompt*> waiting() const;
  // Shows the newest of them alone.
  void showNewest() const;

  bool Prompts::*flag_;
  MenuItem* back_;
  int order_;
  bool tapped_ = false;
  Subscription placeCheck_;
  // The screens that were open when it came.
  std::vector<NodeRef<StackedPanel>> openAtMaking_;
};

}  // namespace zumel

// The tooltips of a gem: in the gem bag, where it is set into the chosen equipment or composed;
// in a socket, where it is taken out; and among rewards and goods, only to be read.
#pragma once

#include "client/item/Tooltip.h"
#include "rules/Party.h"
#include "ui/Selection.h"

namespace zumel {

class GemInfoTooltip : public Tooltip {
 public:
  explicit GemInfoTooltip(Core& core) : GemInfoTooltip(core, "GemInfoTooltip") {}

 protected:
  GemInfoTooltip(Core& core, std::string name) : Tooltip(core, std::move(name)) {}

  // What the gem adds, and what it is.
  void fill(const Row& item) override;
};

class GemTooltip : public GemInfoTooltip {
 public:
  // `chosen` is the equipment that the gem tab has chosen.
  GemTooltip(Core& core, const Selection<PartySlot>& chosen);

 private:
  void gemOn();
  void gemCompose();

  const Selection<PartySlot>& chosen_;
};

class GemOnTooltip : public GemInfoTooltip {
 public:
  explicit GemOnTooltip(Core& core);
};

}  // namespace zumel

// The dungeons of one set, as pages of cards. Its argument is the set's id.
#pragma once

#include "client/core/Panel.h"
#include "rules/DungeonLogic.h"
#include "ui/ScrollPanel.h"

namespace zumel {

class FullPanel;

class DungeonSeriesPanel : public Panel {
 public:
  explicit DungeonSeriesPanel(Core& core);

 private:
  void reset(const Value& setId) override;

  FullPanel* panel_;
  ScrollPanel<std::vector<DungeonLogic::Entry>>* scroll_;
};

}  // namespace zumel

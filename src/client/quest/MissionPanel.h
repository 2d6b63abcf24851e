// The quest log: the quests that are accepted and those that could be, each with a button that
// leads to it.
#pragma once

#include "client/core/Panel.h"
#include "rules/QuestLogic.h"
#include "ui/ScrollPanel.h"

namespace zumel {

class QuestTrace;
class TabStrip;

class MissionPanel : public Panel {
 public:
  MissionPanel(Core& core, const QuestLogic& quests, QuestTrace& trace);

  void trace(const Row& quest);

 private:
  void reset(const Value&) override;
  void selectPage(int tab);

  const QuestLogic& quests_;
  QuestTrace& trace_;
  TabStrip* tabs_;
  ScrollPanel<const Row*>* scroll_;
};

}  // namespace zumel

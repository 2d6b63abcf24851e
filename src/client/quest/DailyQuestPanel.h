// The daily quests: the day's score, up to three cards, and what can be done with the selected one.
#pragma once

#include "client/core/Panel.h"
#include "client/quest/DailyQuestCell.h"
#include "client/quest/GuideSteps.h"
#include "rules/QuestLogic.h"

namespace zumel {

class Button;
class Label;

class DailyQuestPanel : public Panel {
 public:
  DailyQuestPanel(Core& core, const QuestLogic& quests);

 private:
  void onClose() override { showGuide(GuideConfig::trace10); }

  void buildScore();
  void buildCount();
  void buildDetails();

  void refreshCards();
  // Null clears the selection.
  void select(const DailyQuestCell* card);
  void submit();
  void moneySubmit();

  const QuestLogic& quests_;
  const Row* selected_ = nullptr;
  Selection<Id> chosen_;
  CellContainer<DailyQuestCell>* cellContainer_;
  Label *grade_, *text_, *none_;
  Button* submitButton_;
};

}  // namespace zumel

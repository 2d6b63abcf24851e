// The list of activities: cards of four to a page, the chosen one's time, description and reward,
// and a way in while it is open.
#pragma once

#include "client/activity/ActivityLogic.h"
#include "client/core/Panel.h"
#include "ui/ScrollPanel.h"
#include "ui/Selection.h"

namespace zumel {

class Button;
class Label;

class ActivityPanel : public Panel {
 public:
  ActivityPanel(Core& core, ActivityModel& model, const ActivityLogic& activities);

  void select(const ActivityItem& item);
  void clear();
  void setPage(int page);
  void enterActivity();

  Selection<Id> chosen;

 private:
  const ActivityLogic& activities_;
  int currentPage_ = 1;
  std::optional<ActivityItem> currentData_;
  ScrollPanel<std::vector<ActivityItem>>* scroll_;
  std::vector<Label*> heads_;
  Label *timeLabel_, *infoLabel_, *awardLabel_;
  Button* enterButton_;
};

}  // namespace zumel

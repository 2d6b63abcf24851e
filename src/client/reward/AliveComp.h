// The activeness page: the day's score on a bar of boxes, the claim of the next box, what that box
// holds, and the day's tasks, those not done above those done.
#pragma once

#include "client/reward/AliveCell.h"
#include "ui/ScrollPanel.h"

namespace zumel {

class Label;

class AliveComp : public NodeOf<AliveComp>, public Module {
 public:
  explicit AliveComp(Core& core);

  AliveRow getCellData(const Key& taskId) const;

 private:
  // Takes the record's tasks the first time only: afterwards the rows only change.
  void reset();
  void onUpdate(const Event& change);
  void sort();
  void aliveOpen();
  void onAlive();

  std::optional<std::vector<AliveRow>> dataList_;
  ScrollPanel<AliveRow>* list_;
  Label *score_, *infoLabel_;
};

}  // namespace zumel

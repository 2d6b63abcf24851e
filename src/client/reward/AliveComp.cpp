#include "client/reward/AliveComp.h"

#include <algorithm>

#include "base/NumberText.h"
#include "client/reward/AliveCount.h"
#include "client/reward/AliveLogic.h"
#include "client/reward/AliveScoreComp.h"
#include "client/reward/EventNames.h"
#include "engine/Label.h"
#include "engine/ScaleSprite.h"
#include "ui/Boxes.h"
#include "ui/Button.h"

namespace zumel {
AliveComp::AliveComp(Core& core) : NodeOf(core.engine), Module(core) {
  auto& bar = add<AliveScoreComp>(core).at(-95, 160);
  // The score stands under the button that opens its next box.
  auto& claim = add<Group>().at(345, 145);
  claim.add<Button>(ButtonLook::plain(), "领取").at(0, 20).onTap([&bar] { bar.openBox(); });
  score_ = &claim.add<Label>(20).colored(ColorConfig::yellow).at(0, -20);
  infoLabel_ = &add<Label>(20).colored(ColorConfig::heading).anchored(0, 0.5).at(-400, 100);

  // The list's area, five rows high, under a band with no captions.
  add<InnerBox>(Box::sunken, Size{800, 270}).at(0, -122);
  add<InnerBox>(Box::strip, Size{790, 32}).at(0, 29);
  list_ = &add<ScrollPanel<AliveRow>>(Size{620, 260}, rowsOf<AliveCell>(core));
  list_->vertical().at(0, -122);

  watch(EventConfig::b_alive, [this](const Event& change) { onUpdate(change); });
  watch(EventConfig::aliveOpen, [this] { aliveOpen(); });
  watch(EventConfig::alive, [this] { onAlive(); });
  onAlive();
  reset();
}

AliveRow AliveComp::getCellData(const Key& taskId) const {
  const Row* task = templates().get("Alive", taskId);
  if (!task) return {};
  const double done = AliveCount::getCount(player(), taskId);
  return {task, "【" + numberText(done) + '/' + task->text("num") + "】",
          AliveCount::isComplete(player(), taskId)};
}

void AliveComp::reset() {
  if (!dataList_) {
    dataList_.emplace();
    for (const auto& [taskId, entry] : player().get(EventConfig::b_alive).map()) {
      if (AliveRow row = getCellData(taskId); row.task) dataList_->push_back(row);
    }
  }
  sort();
  aliveOpen();
}

// A change of the whole container names no task, and so leaves the rows as they are.
void AliveComp::onUpdate(const Event& change) {
  if (!dataList_) return;
  const auto row = std::ranges::find_if(
      *dataList_, [&](const AliveRow& each) { return each.task->id() == change.slot; });
  if (row == dataList_->end()) return;
  *row = getCellData(change.slot);
  if (!row->task) dataList_->erase(row);
  sort();
}

// The list shows its last record at the top: the tasks not done stand above those done.
void AliveComp::sort() {
  std::ranges::stable_sort(*dataList_, std::greater<>(),
                           [](const AliveRow& row) { return row.complete; });
  list_->setData(*dataList_);
}

void AliveComp::aliveOpen() {
  const Row* boxes = templates().get("DailyScore", AliveScoreComp::scoreRow);
  const std::string next = std::to_string(player().integer(EventConfig::aliveOpen) + 1);
  if (boxes && boxes->has("score" + next)) {
    infoLabel_->setText(boxes->text("score" + next) + "活跃度宝箱:  " + boxes->text("text" + next));
  } else {
    infoLabel_->setText("今日活跃度宝箱已全部领取");
  }
}

void AliveComp::onAlive() {
  score_->setText(numberText(player().number(EventConfig::alive)) + "/" +
                  numberText(AliveLogic::getMaxScore(templates())));
}

}  // namespace zumel

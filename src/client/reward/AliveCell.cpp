/*
 * Shows one activeness task and its state, and leads to where the task is done. onUpdate() keeps a
 * copy of the row, which the button's route() reads when it is tapped.
 */
#include "client/reward/AliveCell.h"

#include "engine/ScaleSprite.h"
#include "ui/Button.h"
#include "ui/ValueRows.h"

namespace zumel {

AliveCell::AliveCell(Core& core) : ScrollCell(core.engine), Module(core) {
  texts_ = &add<ColumnRow>(std::vector<double>{110, 290, 390, 470}).at(0, 28);
  add<Button>(ButtonLook::plain(), "前往").at(560, 28).scaled(0.8).onTap([this] { route(); });
  add<ScaleSprite>(skin("split"), Insets{1, 0}).sized(600, 2).at(310, 1);
}

void AliveCell::onUpdate(const Record& row) {
  row_ = row;
  // A row without a task has nothing to read below, so it gets no texts and keeps its colours.
  if (!row.task) return texts_->set({});
  texts_->set({row.task->text("name"), row.value, '+' + row.task->text("score"),
               row.complete ? "已完成" : "未完成"});
  for (size_t column = 0; column < 4; ++column) {
    texts_->column(column).colored(row.complete ? ColorConfig::green : ColorConfig::white);
  }
}

// The screen closes only when there is somewhere to go.
void AliveCell::route() {
  // The guard also covers a row without a task, whose button can still be tapped.
  if (!row_.task || !row_.task->has("guide")) return;
  core().screens.close("RewardPanel");
  runScript(row_.task->text("guide"));
}

}  // namespace zumel

/*
 * Draws one record and passes a tap on it to the panel. The panel's choice comes back through the
 * selection mark, so the card keeps no chosen state of its own.
 */
#include "client/guide/GoalCell.h"

#include "client/guide/GoalPanel.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "rules/script/ScriptFormatter.h"
#include "ui/Pictures.h"
#include "ui/Selection.h"
#include "ui/UIConfig.h"

namespace zumel {

GoalCell::GoalCell(GoalPanel& panel, TooltipManager& tooltips)
    : SlotCell(panel.engine()), Module(panel.core()), panel_(panel) {
  add<Sprite>(uiPicture("goal", "01"));
  name_ = &add<Label>(24).outlined().at(0, 78);
  reward_ = &add<RewardStrip>(rewardSlots(tooltips), RewardStrip::Look{.slots = 1}).at(-42, -28);
  itemName_ = &add<Label>(20).outlined().at(0, -40);
  state_ = &add<Sprite>().at(0, -76);
  mark_ = &add<SelectionMark>(skin("select"), Size{180, 216});
  // The slot is read from goal_ each time the mark asks, so a card that is given another record
  // needs no new link. A card without a record matches no choice.
  mark_->follow<int>(panel.chosen, [this]() -> std::optional<int> {
    return goal_.record ? std::optional(goal_.slot) : std::nullopt;
  });
}

void GoalCell::setData(const Record& goal) {
  goal_ = goal;
  // Needs the new goal_, set just above: the choice itself may not have changed while the card's
  // slot has.
  mark_->refresh();
  setVisible(goal.record);
  if (!goal.record) return;
  name_->setText(goal.record->text("name"));

  const RecordLogic& records = panel_.records;
  const Value::List items =
      ScriptFormatter::getSubmitItemDataList(records.getScriptInfo(*goal.record));
  const Row* item = items.empty() ? nullptr : templates().get("Item", items[0]["id"]);
  reward_->setRewards(readRewards(items));
  itemName_->setText(item ? item->text("name") : "");

  const char* unclaimed = records.isSubmitable(*goal.record) ? "canGet" : "cannot";
  // Claimed wins over whatever isSubmitable() says.
  state_->setImage(uiPicture("reward", goal.claimed ? "hasGet" : unclaimed));
}

void GoalCell::doSelect() {
  if (goal_.record) panel_.select(goal_);
}

}  // namespace zumel

#include "client/reward/LoginRewardPanel.h"

#include "client/item/ItemLogic.h"
#include "client/reward/EventNames.h"
#include "engine/Label.h"
#include "engine/ScaleSprite.h"
#include "net/rpc/Reward.h"
#include "ui/Button.h"

namespace zumel {
namespace {

constexpr double giftLeft = -280;

}  // namespace

LoginRewardPanel::LoginRewardPanel(Core& core, ItemLogic& items, TooltipManager& tooltips)
    : NodeOf(core.engine), Module(core), items_(items) {
  cellContainer_ = &add<CellContainer<LoginRewardCell>>(TileLayout(days, {790, 322}), core, chosen_,
                                                        [this](int day) { select(day); });
  cellContainer_->autoBackground().at(-395, -116);

  add<ScaleSprite>(skin("spriteBack14_4"), UIConfig::innerPanelPadding).sized(830, 120).at(0, -200);
  label_ = &add<Label>(22).colored(ColorConfig::heading).anchored(0, 0.5).at(-400, -200);
  const Size slot = ItemInfoCell::cellSize;
  itemContainer_ = &add<CellContainer<ItemInfoCell>>(
      TileLayout(giftSlots, {slot.width * giftSlots, slot.height}), tooltips);
  itemContainer_->autoBackground().at(giftLeft, -226);
  itemContainer_->setTouchEnabled(false);
  for (int each = 0; each < giftSlots; ++each) {
    names_.push_back(&add<Label>(16).at(giftLeft + slot.width * (each + 0.5), -246));
  }
  btn_ = &add<Button>(ButtonLook::confirm(), "领取奖励").at(330, -200);
  btn_->onTap([this] {
    if (chosen_.key()) request(RPC::getLoginReward, *chosen_.key());
  });
  reset();
}

LoginDay LoginRewardPanel::dayOf(int day) const {
  const int today = player().integer(EventConfig::loginCount);
  const bool claimed = player().number(EventConfig::loginReward) != 0;
  if (day > today) return {day, LoginDayState::Ahead};
  if (day == today && !claimed) return {day, LoginDayState::Claimable};
  return {day, LoginDayState::Claimed};
}

void LoginRewardPanel::reset() {
  std::vector<LoginDay> cards;
  for (int day = 1; day <= days; ++day) cards.push_back(dayOf(day));
  cellContainer_->setDataList(cards);
  select(player().integer(EventConfig::loginCount));
}

void LoginRewardPanel::select(int day) {
  chosen_.select(day);
  label_->setText("第" + std::to_string(day) + "天奖励");
  btn_->setEnabled(day == player().integer(EventConfig::loginCount) &&
                   player().number(EventConfig::loginReward) != 1);
  // Days past the last have nothing to show.
  const bool known = day >= 1 && day <= days;
  const Value::List gift =
      known ? items_.getItemTableData("day" + std::to_string(day)) : Value::List{};
  itemContainer_->setDataList(gift);
  for (size_t slot = 0; slot < names_.size(); ++slot) {
    const Row* item = slot < gift.size() ? templates().get("Item", gift[slot]["id"]) : nullptr;
    names_[slot]->setText(item ? item->text("name") : "");
  }
}

void LoginRewardPanel::onGetLoginReward() {
  LoginRewardCell* today = cellContainer_->getCell(player().integer(EventConfig::loginCount));
  if (!today || !today->data().index) return;
  today->setState(LoginDayState::Claimed);
  btn_->setEnabled(false);
}

}  // namespace zumel

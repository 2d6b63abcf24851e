#include "client/reward/SevenPanel.h"

#include "client/item/ItemLogic.h"
#include "client/reward/EventNames.h"
#include "engine/Sprite.h"
#include "net/rpc/Reward.h"
#include "ui/Button.h"
#include "ui/Pictures.h"

namespace zumel {

SevenPanel::SevenPanel(Core& core, ItemLogic& items, TooltipManager& tooltips)
    : Panel(core, "SevenPanel", Reopen::Stays, Cleanup::No), items_(items) {
  auto& back = add<Sprite>(uiPicture("seven", "back"));
  back.setSize({960, 640});
  setTouchFrame({960, 640});
  anchor("closeBtn", add<Button>(ButtonLook::close()).at(380, 220)).onTap([this] { close(); });

  cellContainer_ = &add<CellContainer<SevenCell>>(SevenLayout(), core, items, tooltips, chosen_,
                                                  [this](int day) { select(day); });
  cellContainer_->autoBackground().at(-340, -182);
  itemContainer_ =
      &add<CellContainer<ItemInfoCell>>(TileLayout(giftSlots, {84.0 * giftSlots, 84}), tooltips);
  itemContainer_->autoBackground().at(-340, -262);

  const ButtonLook look{uiPicture("seven", "btn1"), uiPicture("seven", "btn2"),
                        uiPicture("seven", "btn3"), nullptr};
  getBtn_ = &anchor("getBtn", add<Button>(look, "领取")).at(300, -220);
  getBtn_->onTap([this] {
    if (chosen_.key()) request(RPC::getSevenReward, *chosen_.key());
  });

  watch(EventConfig::sevenReward, [this] { setGetBtn(); });
}

void SevenPanel::reset(const Value&) {
  std::vector<int> cards;
  for (int day = 1; day <= days; ++day) cards.push_back(day);
  cellContainer_->setDataList(cards);
  select(player().integer(EventConfig::sevenCount));
}

void SevenPanel::select(int day) {
  chosen_.select(day);
  const bool known = day >= 1 && day <= days;
  itemContainer_->setDataList(known ? items_.getItemTableData("seven" + std::to_string(day))
                                    : Value::List{});
  setGetBtn();
}

void SevenPanel::setGetBtn() {
  const int day = chosen_.key().value_or(0), today = player().integer(EventConfig::sevenCount);
  const bool claimable = day == today && player().number(EventConfig::sevenReward) == 0;
  getBtn_->setEnabled(claimable);
  getBtn_->setLabel(claimable ? "可领取" : day > today ? "不可领取" : "已领取");
}

void SevenPanel::onGetSevenReward() {
  if (SevenCell* today = cellContainer_->getCell(player().integer(EventConfig::sevenCount))) {
    today->setState();
  }
}

}  // namespace zumel

/*
 * Shows seven day cards, the gift of the chosen day and a claim button. reset fills the cards and
 * selects today; select moves the shared selection, then redraws the gift and the button. After a
 * claim the two parts update by separate paths: the button when sevenReward changes in the record,
 * today's card when the server's answer arrives.
 */
#include "client/reward/SevenPanel.h"

#include "client/item/ItemLogic.h"
#include "client/reward/EventNames.h"
#include "client/reward/GiftDays.h"
#include "engine/Sprite.h"
#include "net/rpc/Reward.h"
#include "ui/ClaimButton.h"
#include "ui/Pictures.h"

namespace zumel {

SevenPanel::SevenPanel(Core& core, ItemLogic& items, TooltipManager& tooltips)
    : Panel(core, "SevenPanel", Reopen::Stays, Cleanup::No), items_(items) {
  auto& back = add<Sprite>(uiPicture("seven", "back"));
  back.setSize({960, 640});
  setTouchFrame({960, 640});
  // The hud shows round the frame, and the corner would cover its quest button's label.
  anchor("closeBtn", add<Button>(ButtonLook::close()).at(378, 160)).onTap([this] { close(); });

  cellContainer_ = &add<CellContainer<SevenCell>>(SevenLayout(), core, items, tooltips, chosen_,
                                                  [this](int day) { select(day); });
  cellContainer_->autoBackground().at(-340, -182);
  gift_ = &add<RewardStrip>(rewardSlots(tooltips), framedSlots(giftSlots)).at(-340, -262);

  const ButtonLook look{uiPicture("seven", "btn1"), uiPicture("seven", "btn2"),
                        uiPicture("seven", "btn3"), nullptr};
  getBtn_ = &anchor("getBtn",
                    add<ClaimButton>(look, ClaimCaptions{"可领取", "已领取", "不可领取", "领取"}));
  getBtn_->at(300, -220);
  getBtn_->onTap([this] {
    // No request is sent while no day is chosen.
    if (chosen_.key()) request(RPC::getSevenReward, *chosen_.key());
  });

  watch(EventConfig::sevenReward, [this] { setGetBtn(); });
  // No day is chosen yet at this point, so the button starts as Unchosen.
  setGetBtn();
}

void SevenPanel::reset(const Value&) {
  std::vector<int> cards;
  for (int day = 1; day <= days; ++day) cards.push_back(day);
  cellContainer_->setDataList(cards);
  // Today's count may lie past the last day; select copes with that.
  select(player().integer(EventConfig::sevenCount));
}

void SevenPanel::select(int day) {
  // Must come before setGetBtn, which takes the day from the selection and not from an argument.
  chosen_.select(day);
  // With a count of 9 no table is read and the strip is emptied, rather than looking for a
  // "seven9".
  const bool known = day >= 1 && day <= days;
  gift_->setRewards(known ? readRewards(items_.getItemTableData("seven" + std::to_string(day)))
                          : std::vector<Reward>{});
  setGetBtn();
}

void SevenPanel::setGetBtn() {
  // An empty selection becomes day 0, which sevenDayState answers with Unchosen.
  getBtn_->setState(sevenDayState(player(), chosen_.key().value_or(0)));
}

void SevenPanel::onGetSevenReward() {
  // There may be no card for today's count, so the pointer is tested first.
  if (SevenCell* today = cellContainer_->getCell(player().integer(EventConfig::sevenCount))) {
    today->setState();
  }
}

}  // namespace zumel

/*
 * Builds a row of day cards over a strip with the chosen day's gift and a claim button. Tapping a
 * card, or a reset, goes through select, which moves the shared selection and redraws the strip,
 * the names and the button. Claim states come from loginDayState, except that the server's answer
 * sets today's card and the button to Claimed directly.
 */
#include "client/reward/LoginRewardPanel.h"

#include "client/item/ItemLogic.h"
#include "client/reward/EventNames.h"
#include "client/reward/GiftDays.h"
#include "engine/Label.h"
#include "engine/ScaleSprite.h"
#include "net/rpc/Reward.h"
#include "ui/Boxes.h"

namespace zumel {
namespace {

constexpr double giftLeft = -280;

}  // namespace

LoginRewardPanel::LoginRewardPanel(Core& core, ItemLogic& items, TooltipManager& tooltips)
    : NodeOf(core.engine), Module(core), items_(items) {
  cellContainer_ = &add<CellContainer<LoginRewardCell>>(TileLayout(days, {790, 322}), core, chosen_,
                                                        [this](int day) { select(day); });
  cellContainer_->autoBackground().at(-395, -116);

  add<InnerBox>(Box::night, Size{830, 120}).at(0, -200);
  label_ = &add<Label>(22).colored(ColorConfig::heading).anchored(0, 0.5).at(-400, -200);
  gift_ = &add<RewardStrip>(rewardSlots(tooltips), framedSlots(giftSlots)).at(giftLeft, -226);
  gift_->setTouchEnabled(false);
  // One name label for each slot of the strip, centred under it; select fills them by the same
  // index.
  for (int each = 0; each < giftSlots; ++each) {
    names_.push_back(&add<Label>(16).at(giftLeft + gift_->slotCentre(each).x, -246));
  }
  btn_ = &add<ClaimButton>(ButtonLook::confirm(), ClaimCaptions::same("领取奖励")).at(330, -200);
  btn_->onTap([this] {
    // The key is optional: without a chosen day nothing is sent.
    if (chosen_.key()) request(RPC::getLoginReward, *chosen_.key());
  });
  // Comes last, as it fills the cards, labels, strip and button made above.
  reset();
}

void LoginRewardPanel::reset() {
  std::vector<LoginDay> cards;
  for (int day = 1; day <= days; ++day) cards.push_back({day, loginDayState(player(), day)});
  cellContainer_->setDataList(cards);
  select(player().integer(EventConfig::loginCount));
}

void LoginRewardPanel::select(int day) {
  chosen_.select(day);
  label_->setText("第" + std::to_string(day) + "天奖励");
  btn_->setState(loginDayState(player(), day));
  // Days past the last have nothing to show.
  const bool known = day >= 1 && day <= days;
  // The gift's table key is built from the day: day 3 reads "day3".
  gift_->setRewards(known ? readRewards(items_.getItemTableData("day" + std::to_string(day)))
                          : std::vector<Reward>{});
  // Runs over all the labels, not just the gifts: with two gifts the other four labels are
  // blanked, so no name stays from the day shown before.
  for (size_t slot = 0; slot < names_.size(); ++slot) {
    const Row* item =
        slot < gift_->size() ? templates().get("Item", gift_->shown()[slot].item) : nullptr;
    names_[slot]->setText(item ? item->text("name") : "");
  }
}

void LoginRewardPanel::onGetLoginReward() {
  LoginRewardCell* today = cellContainer_->getCell(player().integer(EventConfig::loginCount));
  // The count may lead to no card, or to a slot without a day; neither has anything to mark.
  if (!today || !today->data().index) return;
  today->setState(ClaimState::Claimed);
  btn_->setState(ClaimState::Claimed);
}

}  // namespace zumel

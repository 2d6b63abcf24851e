/*
 * Draws one reward tier of an operation event and sends the claim for it. onUpdate() stores the
 * tier before it fills the labels, the strip and the button. The button's handler reads the stored
 * tier at the tap, so a cell that has been given another tier claims that one.
 */
#include "client/operation/OpRewardCell.h"

#include "client/operation/OperationLogic.h"
#include "engine/Label.h"
#include "engine/ScaleSprite.h"
#include "ui/ClaimButton.h"
#include "ui/Language.h"
#include "ui/Pictures.h"

namespace zumel {

OpRewardCell::OpRewardCell(Core& core, TooltipManager& tooltips)
    : ScrollCell(core.engine), Module(core) {
  add<ScaleSprite>(skin("split"), Insets{1, 0}).sized(650, 2).at(330, 77);
  condition_ = &add<Label>(18).colored(ColorConfig::heading).anchored(0, 0.5).at(10, 54);
  value_ = &add<Label>(20).colored(ColorConfig::yellow).anchored(0, 0.5).at(10, 24);
  items_ = &add<RewardStrip>(rewardSlots(tooltips), framedSlots(shownItems)).scaled(0.8).at(170, 5);
  const ButtonLook look{uiPicture("seven", "btn1"), uiPicture("seven", "btn2"),
                        uiPicture("seven", "btn3"), nullptr};
  claim_ = &add<ClaimButton>(look, ClaimButton::Captions{.canClaim = "领取", .claimed = "已领取"});
  claim_->at(580, 39).onTap([this] {
    // Without a tier index there is nothing to claim, and the tap sends nothing.
    if (!tier_.index.empty())
      OperationLogic(this->core()).getOpAward(tier_.event["id"], tier_.index);
  });
}

void OpRewardCell::onUpdate(const Record& tier) {
  tier_ = tier;
  const Row* condition = templates().find("OpAct", tier.event["key"].text());
  // Without a matching row the label is emptied, or it would keep the words of the tier shown
  // before.
  condition_->setText(condition ? condition->text("info") : "");
  value_->setText(OperationLogic::cmpInfo(tier.event["cmp"]) +
                  LanguageCN::getNumberString(tier.tier["value"].number()));
  items_->setRewards(readRewards(tier.tier["items"]));
  // The state follows hasGet alone; the condition above is shown, not checked.
  claim_->setState(tier.hasGet ? ClaimState::Claimed : ClaimState::CanClaim);
}

}  // namespace zumel

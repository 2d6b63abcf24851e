/*
 * Draws the page of one VIP level in a scrolling list. The constructor builds the fixed nodes
 * once, and onUpdate refills them for whichever level the list hands over. The claim button takes
 * its state from the player's record, both on a refill and when the "b_vip" slot of this level
 * changes. Until the first onUpdate level_ is 0, and taps and record changes are ignored.
 */
#include "client/vip/VipCell.h"

#include "client/item/ItemLogic.h"
#include "client/vip/EventNames.h"
#include "engine/Label.h"
#include "engine/ScaleSprite.h"
#include "net/rpc/Vip.h"
#include "rules/VipLogic.h"
#include "ui/Boxes.h"
#include "ui/ClaimButton.h"
#include "ui/Column.h"

namespace zumel {
namespace {

constexpr Size boxSize{382, 350};
constexpr double leftBox = 200, rightBox = 600, headingY = 328;
constexpr Column privilegeLines{{leftBox - 170, 276}, 40};

}  // namespace

VipCell::VipCell(Core& core, ItemLogic& items, TooltipManager& tooltips)
    : ScrollCell(core.engine), Module(core), items_(items) {
  for (const double x : {leftBox, rightBox}) {
    add<InnerBox>(Box::sunken, Size{boxSize.width, boxSize.height}).at(x, 180);
    add<ScaleSprite>(skin("split"), Insets{1, 0}).sized(boxSize.width - 30, 2).at(x, 306);
  }
  heading_ = &add<Label>(24).colored(ColorConfig::heading).at(leftBox, headingY);
  // The labels are made once, and onUpdate writes to them by index, so lines_ must hold exactly
  // `privileges` entries.
  for (int line = 0; line < privileges; ++line) {
    lines_.push_back(&add<Label>(20).anchored(0, 0.5).at(privilegeLines.row(line)));
  }

  giftHeading_ = &add<Label>(24).colored(ColorConfig::heading).at(rightBox, headingY);
  gifts_ = &add<RewardStrip>(rewardSlots(tooltips), framedSlots(8, 4)).at(rightBox - 168, 112);
  claim_ = &add<ClaimButton>(ButtonLook::confirm(),
                             ClaimButton::Captions{.canClaim = "领取", .claimed = "已领取"});
  claim_->at(rightBox, 58).onTap([this] {
    // A gift already taken sends nothing. The button is left as it is here; it changes when the
    // record does.
    if (level_ && !VipLogic::hasAward(player(), level_)) request(RPC::vipAward, level_);
  });

  // A whole new container shows on each page the next time that the list draws it.
  watch(EventConfig::b_vip, [this](const Event& change) {
    // Slots are named by the level as text, so level 3 answers only to "3".
    if (level_ && change.slot == std::to_string(level_)) updateAward();
  });
}

void VipCell::onUpdate(const Record& level) {
  level_ = level;
  const Row* vip = templates().get("Vip", level);
  const std::string n = std::to_string(level);
  heading_->setText("VIP" + n + " 特权");
  giftHeading_->setText("VIP" + n + "充值礼包");
  for (int line = 0; line < privileges; ++line) {
    const std::string column = "dsp" + std::to_string(line + 1);
    lines_[line]->setText(vip && vip->has(column) ? vip->text(column) : "");
  }
  // A level without a template row gets an empty strip, which clears the former level's gifts.
  gifts_->setRewards(vip ? readRewards(items_.getItemTableData(vip->text("itemTable")))
                         : std::vector<Reward>{});
  updateAward();
}

void VipCell::updateAward() {
  claim_->setState(VipLogic::hasAward(player(), level_) ? ClaimState::Claimed
                                                        : ClaimState::CanClaim);
}

}  // namespace zumel

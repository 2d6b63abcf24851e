// The page of the five login days: a card for each, and the gift of the day chosen with the button
// that claims it, which only the day of today, unclaimed, enables.
#pragma once

#include "client/item/ItemCells.h"
#include "client/reward/LoginRewardCell.h"

namespace zumel {

class ClaimButton;
class ItemLogic;
class Label;

class LoginRewardPanel : public NodeOf<LoginRewardPanel>, public Module {
 public:
  static constexpr int days = 5;
  static constexpr int giftSlots = 6;

  LoginRewardPanel(Core& core, ItemLogic& items, TooltipManager& tooltips);

  // Redraws the cards from the record, and chooses today.
  void reset();
  void select(int day);
  // The server has paid today's gift.
  void onGetLoginReward();

  CellContainer<LoginRewardCell>& cellContainer() const { return *cellContainer_; }

 private:
  ItemLogic& items_;
  Selection<int> chosen_;
  CellContainer<LoginRewardCell>* cellContainer_;
  RewardStrip* gift_;
  Label* label_;
  std::vector<Label*> names_;
  ClaimButton* btn_;
};

}  // namespace zumel

// The gifts of the first seven days: a card for each day, the whole gift of the day chosen, and the
// button that claims today's.
#pragma once

#include "client/core/Panel.h"
#include "client/reward/SevenCell.h"

namespace zumel {

class ClaimButton;

class SevenPanel : public Panel {
 public:
  static constexpr int days = 7;
  static constexpr int giftSlots = 6;

  SevenPanel(Core& core, ItemLogic& items, TooltipManager& tooltips);

  void select(int day);
  // The server has paid a day's gift.
  void onGetSevenReward();

 private:
  void reset(const Value& = {}) override;
  void setGetBtn();

  ItemLogic& items_;
  Selection<int> chosen_;
  CellContainer<SevenCell>* cellContainer_;
  RewardStrip* gift_;
  ClaimButton* getBtn_;
};

}  // namespace zumel

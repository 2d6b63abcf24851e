// The card of one login day: its number, its box, and whether it can be claimed or has been.
#pragma once

#include "client/core/Module.h"
#include "ui/CellContainer.h"
#include "ui/ClaimButton.h"
#include "ui/Selection.h"

namespace zumel {

class Sprite;

struct LoginDay {
  int index = 0;  // 0 in a slot without a day.
  ClaimState state = ClaimState::NotYet;
};

class LoginRewardCell : public SlotCell, public Module {
 public:
  using Record = LoginDay;
  static constexpr Size cellSize{158, 322};
  static constexpr const char* backgroundImage = "res/ui/reward/back2.png";

  // The card is marked while `chosen` holds its day.
  LoginRewardCell(Core& core, const Selection<int>& chosen, std::function<void(int day)> onSelect);

  const Record& data() const { return data_; }
  void setData(const Record& day);
  void setState(ClaimState state);
  void onTap() override;

 private:
  std::function<void(int)> onSelect_;
  Record data_;
  Sprite *day_, *box_, *label_;
  SelectionMark* mark_;
};

}  // namespace zumel

// The training seats: four pages of eight seats with their holders, and the own seat with the
// time left, the experience earned so far and the guard, counted down on the game time.
#pragma once

#include "client/activity/SeatLogic.h"
#include "client/core/Panel.h"
#include "ui/ScrollPanel.h"

namespace zumel {

class ClaimButton;
class CaptionValue;

class SeatPanel : public Panel {
 public:
  SeatPanel(Core& core, SeatLogic& seats);

  // After each message about the seats.
  void refresh();

  static constexpr double periodSeconds = 6 * 3600;

 private:
  void reset(const Value& = {}) override;
  void onClose() override { ticker_->cancel(); }
  void resetLabel();
  void start();
  void tick();
  void reward();

  SeatLogic& seats_;
  int page_ = 1;
  ScrollPanel<SeatLogic::Page>* scroll_;
  CaptionValue *seat_, *time_, *exp_, *guard_;
  ClaimButton* rewardBtn_;
  Ticker* ticker_;
};

}  // namespace zumel

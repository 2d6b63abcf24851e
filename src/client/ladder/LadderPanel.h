// The arena ladder: the player's place, level and power, four opponents chosen by the server, the
// day's tries with a way to buy more, and the daily reward of the place. It follows the place, the
// tries and the reward while it is closed.
#pragma once

#include "client/core/Panel.h"
#include "client/ladder/LadderCell.h"
#include "client/ladder/LadderModel.h"

namespace zumel {

class CaptionValue;
class ClaimButton;
class PropertyManager;

class LadderPanel : public Panel {
 public:
  LadderPanel(Core& core, LadderModel& ladder, const PropertyManager& properties);

 private:
  void reset(const Value&) override;
  void buildPlayer();
  void buildReward();

  void setRank();
  void setLadderJL();
  void setNum();
  void setDataList(const Value::List& opponents);
  void onBuy();
  void onGet();

  LadderModel& ladder_;
  const PropertyManager& properties_;
  CellContainer<LadderCell>* cellContainer_;
  CaptionValue *levelLabel_, *rankLabel_, *powerLabel_;
  Label *numLabel_, *getInfo_, *goldLabel_, *holyLabel_;
  ClaimButton* getButton_;
};

}  // namespace zumel

// The bounty hunter: three targets to challenge or give up, the day's challenges, and a gift for
// the bounties won. The server keeps all of it; the screen draws the record and asks.
#pragma once

#include "client/core/Panel.h"
#include "rules/Activities.h"
#include "ui/CellContainer.h"

namespace zumel {

class Button;
class Sprite;
class Text;

// The target of one of the three slots.
struct BountyTarget {
  int slot = 0;
  Id el;
};

class BHCell : public SlotCell, public Module {
 public:
  using Record = BountyTarget;
  static constexpr Size cellSize{260, 344};

  BHCell(Core& core, const BountyTargets& targets);

  void setData(const Record& target);
  Button& enterButton() const { return *enter_; }

 private:
  void enter() const;

  const BountyTargets& targets_;
  Record target_;
  Sprite* picture_;
  Text *gold_, *petMoney_;
  Button* enter_;
};

class BHPanel : public Panel {
 public:
  explicit BHPanel(Core& core);

 private:
  void reset(const Value& = {}) override;
  void resetNum();
  void resetCount();
  void resetHasGet();
  void resetBuyNum();

  BountyTargets targets_;
  CellContainer<BHCell>* cells_;
  Text *count_, *num_;
  Sprite* hasGet_;
  Button* buy_;
};

}  // namespace zumel

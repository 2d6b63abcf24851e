// The rankings: the boards of the personal group on the left, the shown board's top ten on the
// right, and the player's own place under them.
#pragma once

#include <vector>

#include "client/core/Panel.h"
#include "client/rank/RankLogic.h"
#include "ui/ScrollPanel.h"

namespace zumel {

class Button;
class ColumnRow;
class Label;
class TabStrip;

class RankPanel : public Panel {
 public:
  RankPanel(Core& core, RankLogic& ranks);

  void setIndex(size_t board);
  void onRankData(std::string_view type, const std::vector<RankRow>& rows);
  void onRank(std::string_view type, const Value& place);

 private:
  // The column of the group's board buttons.
  void addRankPlayer(RankLogic& ranks);

  size_t index_ = 0;
  TabStrip* toggleList_;
  std::vector<Button*> boardButtons_;
  ColumnRow* labelList_;
  ScrollPanel<RankRow>* scroll_;
  Label* rankLabel_;
};

}  // namespace zumel

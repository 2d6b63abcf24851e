// The server's boards: asking for one, and turning its answer into the rows of the screen. The
// screen hears of answers through the two signals, also while it is closed.
#pragma once

#include <array>

#include "client/core/Module.h"

namespace zumel {

struct RankRow {
  int place = 0;
  int job = 1;
  std::string name;
  std::string value;
};

struct RankBoard {
  std::string_view type, label, valueHeading, valueField;
};

class RankLogic : public Module {
 public:
  static constexpr std::array boards{
      RankBoard{"power", "战力排行", "战斗力", "power"},
      RankBoard{"level", "等级排行", "等级", "level"},
      RankBoard{"ladderRank", "竞技排行", "等级", "level"},
  };
  static constexpr size_t maxRows = 10;

  explicit RankLogic(Core& core);

  void getRankData(std::string_view type) const;

  // Place 1 last, since a vertical list shows its first row at the bottom.
  static std::vector<RankRow> toRows(std::string_view type, const Value::List& entries);
  // What the own place reads as, or "未上榜".
  static std::string placeText(std::string_view type, const Value& place);

  Signal<std::string_view, const std::vector<RankRow>&> rankData;
  Signal<std::string_view, const Value&> rank;
};

}  // namespace zumel

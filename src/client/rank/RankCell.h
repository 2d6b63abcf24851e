// A row of a board: the place, the job's face, the name and the board's value.
#pragma once

#include <vector>

#include "client/rank/RankLogic.h"
#include "ui/CellManager.h"

namespace zumel {

class Label;
class Sprite;

class RankCell : public ScrollCell {
 public:
  using Record = RankRow;
  static constexpr Size cellSize{620, 56};
  // The middles of the four columns, from the row's left edge.
  static inline const std::vector<double> columns{60, 180, 350, 530};

  explicit RankCell(Engine& engine);
  void onUpdate(const RankRow& row);

 private:
  Label &place_, &name_, &value_;
  Sprite& face_;
};

}  // namespace zumel

// A row of the activeness tasks: the task, how much of it is done, its points, whether it is done,
// and the button that goes to where it is done.
#pragma once

#include "client/core/Module.h"
#include "ui/CellManager.h"

namespace zumel {

class ColumnRow;

struct AliveRow {
  const Row* task = nullptr;  // Of "Alive"; null in a row without data.
  std::string value;          // "【1/3】"
  bool complete = false;
};

class AliveCell : public ScrollCell, public Module {
 public:
  using Record = AliveRow;
  static constexpr Size cellSize{620, 52};

  explicit AliveCell(Core& core);

  void onUpdate(const Record& row);

 private:
  void route();

  Record row_;
  ColumnRow* texts_;
};

}  // namespace zumel

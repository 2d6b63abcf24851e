// A tab of the collection, for one type of set. The first type's tab carries a mark by which it
// selects itself whenever it is drawn anew, as when the tab list comes back to its first page.
#pragma once

#include "client/core/Module.h"
#include "ui/CellContainer.h"
#include "ui/Selection.h"

namespace zumel {

class Label;
class PetCollectPanel;

struct CollectType {
  const Row* row = nullptr;
  bool selected = false;  // Selects itself when drawn.
};

class PetCollectTypeCell : public SlotCell, public Module {
 public:
  using Record = CollectType;
  static constexpr Size cellSize{140, 64};

  explicit PetCollectTypeCell(PetCollectPanel& codex);

  void setData(const Record& type);
  void onTap() override { doSelect(); }
  void doSelect() override;

 private:
  PetCollectPanel& codex_;
  Record type_;
  Node& tab_;
  Label* name_;
  SelectionMark* mark_;
};

}  // namespace zumel

// The tab of an operation event, seven to a page down the left of the screen.
#pragma once

#include "client/core/Module.h"
#include "client/operation/OperationModel.h"
#include "ui/CellContainer.h"
#include "ui/Selection.h"

namespace zumel {

class Label;

class OpCell : public SlotCell, public Module {
 public:
  using Record = OpEvent*;
  static constexpr Size cellSize{171, 64};
  static constexpr const char* backgroundImage = "res/ui/common/topBtn12.png";
  // A slot without an event shows no tab at all.
  static constexpr bool ownBackground = true;

  OpCell(Core& core, const Selection<const OpEvent*>& chosen,
         std::function<void(OpEvent&)> onSelect);

  void setData(const Record& event);
  void onTap() override { doSelect(); }
  void doSelect() override;

 private:
  std::function<void(OpEvent&)> onSelect_;
  OpEvent* event_ = nullptr;
  Node* tab_;
  Label* name_;
  SelectionMark* mark_;
};

}  // namespace zumel

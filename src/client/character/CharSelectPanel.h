// The party picker, which the main menu opens: a card for each member, leading to the sheet.
#pragma once

#include "client/core/Panel.h"

namespace zumel {

class CharSelectCell;
template <class Cell>
class CellContainer;

class CharSelectPanel : public Panel {
 public:
  explicit CharSelectPanel(Core& core);

 private:
  void reset(const Value&) override;

  CellContainer<CharSelectCell>* cards_;
};

}  // namespace zumel

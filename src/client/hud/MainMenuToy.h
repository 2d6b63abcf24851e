// The main menu. It starts folded behind its control button, which unfolds its row to the left and
// three fixed entries upwards.
#pragma once

#include "client/hud/MenuRow.h"

namespace zumel {

class MainMenuToy : public NodeOf<MainMenuToy, MenuRow> {
 public:
  explicit MainMenuToy(Core& core);

  bool isOpen() const { return open_; }
  void open() { setOpen(true); }
  void close() { setOpen(false); }

  // Right on the entry's place, with the menu unfolded.
  Point landingPlace(const Key& menuId) override;

 private:
  void setOpen(bool open);
  void slide(Node& item, Point place) const override;

  std::vector<Node*> column_;
  Node *control1_, *control2_;
  bool open_ = false;
};

}  // namespace zumel

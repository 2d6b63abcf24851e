// A card of the get-stronger hub: a picture with a star rating, covered until its level is reached.
#pragma once

#include "client/core/Panel.h"
#include "ui/CellContainer.h"

namespace zumel {

class Sprite;
class Text;

struct WybqCard {
  std::string res;  // "" in an empty place.
  int star = 0;
  std::string func;
  int level = 0;
};

class WybqCell : public SlotCell, public Module {
 public:
  using Record = WybqCard;
  static constexpr Size cellSize{190, 215};

  explicit WybqCell(Panel& hub);

  void setData(const Record& card);
  void onTap() override;

 private:
  bool isLocked() const { return player().level() < card_.level; }

  Panel& hub_;
  Record card_;
  Sprite* picture_;
  std::vector<Node*> stars_;
  Node* lock_;
  Text* lockText_;
};

}  // namespace zumel

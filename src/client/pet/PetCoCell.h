// One pet of a collection set: its portrait, its name on a ribbon and the level that the set asks
// of it, greyed until the player's pet has reached that level. A tap shows the pet.
#pragma once

#include "client/core/Module.h"
#include "client/pet/EventNames.h"
#include "rules/PetCollection.h"
#include "ui/CellContainer.h"

namespace zumel {

class Label;
class Sprite;

class PetCoCell : public SlotCell, public Module {
 public:
  using Record = CollectMember;
  static constexpr Size cellSize{170, 120};

  explicit PetCoCell(Core& core);

  void setData(const Record& member);
  void update();
  bool qualifies() const;
  void onTap() override;

 private:
  Record member_;
  Node& shown_;
  Sprite *icon_, *quality_;
  Label *name_, *level_;
};

}  // namespace zumel

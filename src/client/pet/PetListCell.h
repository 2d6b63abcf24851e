// A card of the pet roster: the pet's portrait, name and level, whether it fights, and the button
// that hires it or raises its level with what that costs.
#pragma once

#include "client/core/Module.h"
#include "client/pet/EventNames.h"
#include "client/pet/GuideSteps.h"
#include "net/rpc/Pet.h"
#include "ui/CellContainer.h"

namespace zumel {

class Button;
class Label;
class PetListPanel;
class PriceTag;
class Sprite;

class PetListCell : public SlotCell, public Module {
 public:
  using Record = Id;  // The pet's; "" for an empty place.
  static constexpr Size cellSize{215, 223};

  explicit PetListCell(PetListPanel& roster);

  void setData(const Record& petId);
  const Id& petId() const { return petId_; }
  void onTap() override;

 private:
  void update();
  void onTouchButton();

  PetListPanel& roster_;
  Id petId_;
  Node& card_;
  Sprite *icon_, *quality_, *battle_, *lock_;
  Label *name_, *level_;
  PriceTag* cost_;
  Button* button_;
};

}  // namespace zumel

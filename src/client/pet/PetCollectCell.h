// A collection set: its pets side by side, the bonus that it gives, and the button that claims it
// once every pet has reached its level. The bonus is greyed until the set is claimed.
#pragma once

#include "client/core/Module.h"
#include "client/pet/EventNames.h"
#include "client/pet/PetCoCell.h"
#include "net/rpc/Pet.h"
#include "ui/CellManager.h"

namespace zumel {

class Label;
class MenuItem;
class Sprite;

class PetCollectCell : public ScrollCell, public Module {
 public:
  using Record = const Row*;
  static constexpr Size cellSize{690, 130};

  explicit PetCollectCell(Core& core);

  void onUpdate(const Record& set);
  // Follows the record's claims.
  void setGetBtn();
  const Row* set() const { return set_; }

 private:
  void get();

  const Row* set_ = nullptr;
  CellContainer<PetCoCell>& members_;
  std::vector<Node*> pluses_;
  Sprite* equal_;
  Sprite *icon_, *streamer_;
  Label* bonus_;
  MenuItem* getBtn_;
};

}  // namespace zumel

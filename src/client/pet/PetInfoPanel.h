// One pet, over the roster or the collection: its portrait, its stats now and at the next level,
// its own skill, and the buttons that hire it or raise its level and set it into battle or out.
// Its argument is the pet's id.
#pragma once

#include <array>

#include "client/core/Panel.h"
#include "client/pet/EventNames.h"
#include "client/pet/GuideSteps.h"
#include "client/pet/PetStats.h"
#include "net/rpc/Pet.h"

namespace zumel {

class Button;
class CurrentNextRow;
class Label;
class Sprite;

class PetInfoPanel : public Panel {
 public:
  explicit PetInfoPanel(Core& core);

  // Opening it while it is open shows the other pet in its place.
  void open(const Value& petId = {}) override;
  const Id& id() const { return id_; }

 private:
  void reset(const Value& petId) override;
  void onClose() override;
  void update();
  void initButtons();
  void hire();
  void setBattle(int slot);
  void cancelBattle();

  Id id_;
  Sprite *icon_, *quality_;
  Label *level_, *name_, *skillTitle_, *skillText_;
  std::array<CurrentNextRow*, petStats.size()> rows_{};
  Button *button1_, *button2_, *button3_, *hireButton_;
};

}  // namespace zumel

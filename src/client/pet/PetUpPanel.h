// The popup that a pet's rise in level brings up for two seconds at the middle of the screen: its
// five stats before the rise, and what each has gained. Only the last level of a jump counts.
#pragma once

#include <array>

#include "client/core/Module.h"
#include "client/pet/EventNames.h"
#include "client/pet/GuideSteps.h"
#include "client/pet/PetStats.h"
#include "net/rpc/Pet.h"

namespace zumel {

class Label;
class PanelSprite;
class Sprite;

class PetUpPanel : public Module {
 public:
  static constexpr double shownSeconds = 2;

  explicit PetUpPanel(Core& core);

  // For the pet's new level. One that is showing starts over.
  void show(const Key& petId, int level);
  void close();
  bool isOpen() const { return isOpen_; }

 private:
  void init();

  std::shared_ptr<PanelSprite> root_;
  Sprite* image_ = nullptr;
  std::array<Label*, petStats.size()> valueList_{}, addList_{};
  Ticker* thread_ = nullptr;
  Node::ActionId action_ = Node::ActionId::None;
  bool isOpen_ = false;
};

}  // namespace zumel

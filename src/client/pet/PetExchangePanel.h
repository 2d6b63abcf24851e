// Recruiting: three kinds of draw, each on its card, with the player's diamonds and pet money. The
// server decides what is drawn and whether it was free; the cards only show the record.
#pragma once

#include "client/core/Panel.h"
#include "client/pet/EventNames.h"
#include "client/pet/GuideSteps.h"
#include "net/rpc/Pet.h"

namespace zumel {

class PetExchangeItem;

class PetExchangePanel : public Panel {
 public:
  explicit PetExchangePanel(Core& core);

 private:
  void onClose() override { showGuide(GuideConfig::trace2); }
  void exchange(std::string_view kind);
  void openPetListPanel();
};

}  // namespace zumel

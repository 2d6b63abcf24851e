/*
 * Builds a card for each kind in PetDraws::kinds and sends the draw that a card's button asks for.
 * The cards follow the record themselves, so nothing here handles the outcome. The way to the
 * roster replaces this screen with it.
 */
#include "client/pet/PetExchangePanel.h"

#include "client/core/CurrencyBox.h"
#include "client/pet/PetExchangeItem.h"
#include "ui/Column.h"
#include "ui/Frames.h"

namespace zumel {

PetExchangePanel::PetExchangePanel(Core& core) : Panel(core, "PetExchangePanel", Reopen::Closes) {
  addFullFrame();
  add<CurrencyBox>(core, "money").at(-400, -250);
  add<CurrencyBox>(core, "petMoney").at(-180, -250);
  anchor("listBtn", add<Button>(ButtonLook::primary(), "佣兵团")).at(330, -250).onTap([this] {
    openPetListPanel();
  });

  constexpr Across kinds{{-290, 15}, 290};
  for (int index = 1; const PetDraw& draw : PetDraws::kinds) {
    auto& item = add<PetExchangeItem>(core, index, [this, kind = draw.kind] { exchange(kind); });
    item.at(kinds.place(index - 1));
    // `index` moves on only here, after the picture and the place have used it, so the first card
    // is anchored as "item1" and its button as "item1.exchangeBtn".
    const std::string name = "item" + std::to_string(index++);
    anchor(name, item);
    anchor(name + ".exchangeBtn", item.exchangeBtn());
  }
}

void PetExchangePanel::exchange(std::string_view kind) {
  hideGuide();
  request(RPC::petExchange, std::string(kind));
}

void PetExchangePanel::openPetListPanel() {
  // The roster is opened before this screen closes, so it is already there when onClose raises
  // trace2.
  core().screens.open("PetListPanel");
  close();
}

}  // namespace zumel

/*
 * Lays out the mystery shop and fills its cells from the player's record field "b_mystery". The
 * refresh button only sends a request; new offers appear when the field changes and the watch
 * calls reset, which reads the slots again.
 */
#include "client/shop/MysteryPanel.h"

#include "client/shop/EventNames.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "net/rpc/Shop.h"
#include "ui/Button.h"
#include "ui/Frames.h"
#include "ui/Pictures.h"

namespace zumel {

MysteryPanel::MysteryPanel(Core& core, TooltipManager& tooltips)
    : Panel(core, "MysteryPanel", Reopen::Closes) {
  addFullFrame({.title = "神秘商店"});
  cellContainer_ = &add<CellContainer<MysteryCell>>(TileLayout(slots, {850, 375}), core, tooltips);
  anchor("cellContainer", *cellContainer_).at(-425, -180);

  add<Label>(20, "每天0点自动刷新所有物品")
      .colored(ColorConfig::heading)
      .anchored(0, 0.5)
      .at(-400, -232);
  add<Button>(ButtonLook::primary(), "立即刷新").at(230, -232).onTap([this] {
    request(RPC::refreshMystery);
  });
  add<Sprite>(uiPicture("money", "money")).at(330, -232);
  add<Label>(20, "50").colored(ColorConfig::yellow).anchored(0, 0.5).at(348, -232);

  watch(EventConfig::b_mystery, [this] { reset(); });
}

std::vector<MysteryOffer> MysteryPanel::offers() const {
  std::vector<MysteryOffer> offers;
  const Value& held = player().get("b_mystery");
  for (int slot = 1; slot <= slots; ++slot) {
    // The slots are the keys "item1" to "item6", counted from 1.
    const Value& id = held["item" + std::to_string(slot)];
    // A slot without an id still gets an entry, so that the later ones keep their places: without
    // "item3" the third cell is empty and "item4" stays fourth.
    offers.push_back(id.isNull() ? MysteryOffer{} : MysteryOffer{id.text(), slot});
  }
  return offers;
}

void MysteryPanel::reset(const Value&) { cellContainer_->setDataList(offers()); }

}  // namespace zumel

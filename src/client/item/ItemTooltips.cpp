/*
 * Gives a bag item its buttons and lines: the constructor makes the three buttons once, and fill()
 * shows either the two for using or the one for selling.
 */
#include "client/item/ItemTooltips.h"

#include "net/rpc/Item.h"
#include "rules/BagType.h"
#include "ui/Button.h"

namespace zumel {

ItemTooltip::ItemTooltip(Core& core) : Tooltip(core, "ItemTooltip") {
  use_ = &addButton("使用", [this] {
    // slot() still answers after close(), since onClose() cancels only the watch.
    close();
    request(RPC::useItem, slot().index);
  });
  useAll_ = &addButton("全部使用", [this] {
    close();
    request(RPC::useItemAll, slot().index);
  });
  sell_ = &addButton("出售", [this] {
    close();
    request(RPC::sellItem, bags::bag.name, slot().index);
  });
}

void ItemTooltip::fill(const Row& item) {
  const bool usable = item.has("func");
  use_->setVisible(usable);
  useAll_->setVisible(usable);
  sell_->setVisible(!usable);

  addDescription(item);
  if (!usable) addHeading("售价:" + item.text("price"));
}

}  // namespace zumel

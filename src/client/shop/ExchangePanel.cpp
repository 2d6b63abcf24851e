/*
 * Builds a shelf of pages for each currency shop once, in the constructor, and afterwards only
 * switches between them. Opening the screen leads to reset, which looks up the shop by its id,
 * sets title and balance, follows that shop's currency and shows its shelf alone.
 */
#include "client/shop/ExchangePanel.h"

#include "base/Log.h"
#include "client/shop/ExchangeCells.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "ui/Frames.h"
#include "ui/Language.h"
#include "ui/Page.h"
#include "ui/ScrollPanel.h"

namespace zumel {
namespace {

constexpr Size shelfSize{850, 420};

}  // namespace

ExchangePanel::ExchangePanel(Core& core, TooltipManager& tooltips)
    : Panel(core, "ExchangePanel", Reopen::Closes) {
  panel_ = &addTitleFrame({870, 520});
  add<Sprite>(skin("shopMoneyBack")).at(-330, 225);
  balance_ = &add<Label>(20).anchored(0, 0.5).at(-400, 225);

  // The order of the array decides which cell class serves which shop, so a change of order there
  // must be matched here.
  const auto& [starSouls, equipment, diamonds] = ShopLogic::shops();
  addShelf<WainExchangeCell>(starSouls, core);
  addShelf<EquipExchangeCell>(equipment, core, tooltips);
  addShelf<GemExchangeCell>(diamonds, core, tooltips);
}

template <class Cell>
void ExchangePanel::addShelf(const ShopInfo& shop, auto&... cellArguments) {
  auto& dots = add<Page>().at(0, -238);
  auto& list = add<ScrollPanel<ShopLogic::Page>>(
      shelfSize,
      pagesOf<Cell>(shelfSize, TileLayout(ShopLogic::pageCells, shelfSize), cellArguments...));
  list.paged().dots(dots).at(0, -20);
  list.setData(shops.generateDataList(shop.id));
  shelves_[shop.id] = {&list, &dots};
}

void ExchangePanel::reset(const Value& shopId) {
  const ShopInfo* shop = ShopLogic::getShopInfo(shopId.text());
  // An unknown id closes the screen before the title, the balance or a shelf is touched.
  if (!shop) {
    logMissing("shop", shopId.text());
    return close();
  }
  panel_->removeTitle();
  panel_->setTitle(shop->name);
  updateMoney(*shop);
  // The callback may keep this pointer after reset returns, because it points into the static
  // array of ShopLogic::shops().
  balanceWatch_ = core().events.add(shop->moneyType, [this, shop] { updateMoney(*shop); });
  for (const auto& [id, shelf] : shelves_) {
    shelf.list->setVisible(id == shop->id);
    shelf.dots->setVisible(id == shop->id);
  }
}

void ExchangePanel::updateMoney(const ShopInfo& shop) {
  balance_->setText(shop.prefix + LanguageCN::getNumberString(player().number(shop.moneyType)));
}

}  // namespace zumel

// The currency shops, one at a time: pages of eight rows, and the player's balance of the shop's
// currency above them. Its argument is the shop's id, "1", "2" or "3".
#pragma once

#include "client/core/Panel.h"
#include "client/shop/ShopLogic.h"

namespace zumel {

class Label;
class Page;
class PagedList;
class TitlePanel;
class TooltipManager;

class ExchangePanel : public Panel {
 public:
  ExchangePanel(Core& core, TooltipManager& tooltips);

  const ShopLogic shops{templates()};

 private:
  struct Shelf {
    PagedList* list;
    Page* dots;
  };

  template <class Cell>
  void addShelf(const ShopInfo& shop, auto&... cellArguments);
  void reset(const Value& shopId) override;
  void updateMoney(const ShopInfo& shop);

  TitlePanel* panel_;
  Label* balance_;
  std::map<Id, Shelf> shelves_;
  Subscription balanceWatch_;
};

}  // namespace zumel

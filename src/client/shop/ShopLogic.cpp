/*
 * Sorts the rows of "Shop" into one catalogue for each currency shop and cuts a catalogue into
 * pages. The position of a shop in shops() is also its position in catalogues_ and counts_, so the
 * three arrays must keep the same order and length. An unknown shop id gives null, 0 or no pages.
 */
#include "client/shop/ShopLogic.h"

namespace zumel {

const std::array<ShopInfo, 3>& ShopLogic::shops() {
  static const std::array<ShopInfo, 3> shops{
      ShopInfo{"1", "wainMoney", "星魂商店", "积分："},
      ShopInfo{"2", "gold", "装备商店", "金币："},
      // The mystery shop has the same title, and is another screen.
      ShopInfo{"3", "money", "神秘商店", "钻石："},
  };
  return shops;
}

const ShopInfo* ShopLogic::getShopInfo(const Key& shopId) {
  for (const ShopInfo& shop : shops()) {
    if (shop.id == shopId.id()) return &shop;
  }
  return nullptr;
}

ShopLogic::ShopLogic(const Template& templates) {
  for (const Row* row : templates.getTemplate("Shop")) {
    for (size_t shop = 0; shop < shops().size(); ++shop) {
      if (row->text("shopId") != shops()[shop].id) continue;
      catalogues_[shop][row->text("index")] = row;
      // Counts a row even if it has just replaced another of the same index, so the count can
      // exceed the catalogue's size.
      ++counts_[shop];
    }
  }
}

int ShopLogic::getCount(const Key& shopId) const {
  for (size_t shop = 0; shop < shops().size(); ++shop) {
    if (shops()[shop].id == shopId.id()) return counts_[shop];
  }
  return 0;
}

const IdMap<const Row*>* ShopLogic::getShopData(const Key& shopId) const {
  for (size_t shop = 0; shop < shops().size(); ++shop) {
    if (shops()[shop].id == shopId.id()) return &catalogues_[shop];
  }
  return nullptr;
}

std::vector<ShopLogic::Page> ShopLogic::generateDataList(const Key& shopId,
                                                         int cellsPerPage) const {
  std::vector<Page> pages;
  const auto* catalogue = getShopData(shopId);
  // A page size of 0 would never advance the loop below.
  if (!catalogue || cellsPerPage <= 0) return pages;
  const int count = getCount(shopId);
  // With 10 rows and 8 cells the pages start at 1 and 9, and the second ends in six nulls, so
  // pages are always full length.
  for (int first = 1; first <= count; first += cellsPerPage) {
    Page& page = pages.emplace_back();
    for (int index = first; index < first + cellsPerPage; ++index) {
      const auto found = catalogue->find(std::to_string(index));
      page.push_back(found == catalogue->end() ? nullptr : found->second);
    }
  }
  return pages;
}

}  // namespace zumel

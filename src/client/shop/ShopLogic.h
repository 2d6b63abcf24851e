// The three currency shops: what each sells, for which currency, and in which pages. The catalogues
// come from the table "Shop" and never change while the client runs.
#pragma once

#include <array>
#include <optional>

#include "data/Template.h"

namespace zumel {

struct ShopInfo {
  Id id;
  std::string moneyType;  // The record field of the shop's currency.
  std::string name;       // The screen's title.
  std::string prefix;     // Before the balance.
};

class ShopLogic {
 public:
  static constexpr int pageCells = 8;
  // Each row of a page is a row of "Shop", or null for an empty slot.
  using Page = std::vector<const Row*>;

  explicit ShopLogic(const Template& templates);

  static const std::array<ShopInfo, 3>& shops();
  // Null for an id that names no shop.
  static const ShopInfo* getShopInfo(const Key& shopId);

  // The shop's rows, also those whose index another row of the shop has taken.
  int getCount(const Key& shopId) const;
  // By `index`, for "1", "2" or "3"; nothing for another id.
  const IdMap<const Row*>* getShopData(const Key& shopId) const;
  // Entry j of page p is the row whose index is j + 8 (p - 1): a gap in the indexes leaves its slot
  // empty, and an index past the last page is not shown.
  std::vector<Page> generateDataList(const Key& shopId, int cellsPerPage = pageCells) const;

 private:
  std::array<IdMap<const Row*>, 3> catalogues_;
  std::array<int, 3> counts_{};
};

}  // namespace zumel

/*
 * Both lookups walk the rows by id and stop at the first that fits, so the rows must stand in
 * ascending order of `num`.
 */
#include "rules/LadderTerms.h"

#include "data/Template.h"

namespace zumel::LadderTerms {
namespace {

constexpr int tableRows = 10;
constexpr double priceWithoutRows = 1000;

}  // namespace

double priceAfter(const Template& templates, int bought) {
  double price = priceWithoutRows;
  for (int id = 1; id <= tableRows; ++id) {
    const Row* row = templates.find("Ladder", id);
    if (!row) continue;
    price = row->number("money");
    // A `num` of 3 prices the purchases made with 0, 1 or 2 already bought. Past the last row, its
    // price stays.
    if (bought < row->integer("num")) break;
  }
  return price;
}

std::optional<Reward> rewardOf(const Template& templates, double place) {
  const Row* chosen = nullptr;
  for (int id = 1; id <= tableRows && !chosen; ++id) {
    const Row* row = templates.find("LadderJL", id);
    // A `num` of 0 matches any place, so rows after it are not reached.
    if (row && (row->number("num") >= place || row->number("num") == 0)) chosen = row;
  }
  if (!chosen) chosen = templates.find("LadderJL", tableRows);
  if (!chosen) return std::nullopt;
  return Reward{chosen->number("gold2") * place + chosen->number("gold1"),
                chosen->number("holy2") * place + chosen->number("holy1")};
}

}  // namespace zumel::LadderTerms

#include "client/hud/LadderDialog.h"

#include "client/hud/EventNames.h"

namespace zumel {
namespace {

constexpr int priceRows = 10;
constexpr double priceWithoutRows = 1000;

}  // namespace

LadderDialog::LadderDialog(Core& core, std::function<void()> onYes)
    : DoubleDialog(core.engine, std::move(onYes)), Module(core) {
  const auto update = [this, &row = add<PriceRow>("购买挑战次数").at(-140, 15)] {
    row.setPrice(priceAfter(templates(), player().integer("ladderAdd")));
  };
  update();
  watch(EventConfig::ladderAdd, update);
}

double LadderDialog::priceAfter(const Template& templates, int bought) {
  double price = priceWithoutRows;
  for (int id = 1; id <= priceRows; ++id) {
    const Row* row = templates.find("Ladder", id);
    if (!row) continue;
    price = row->number("money");
    if (bought < row->integer("num")) break;
  }
  return price;
}

}  // namespace zumel

/*
 * Keeps one price row in a yes-or-no dialog in step with the record.
 */
#include "client/hud/LadderDialog.h"

#include "client/hud/EventNames.h"
#include "rules/LadderTerms.h"

namespace zumel {

LadderDialog::LadderDialog(Core& core, std::function<void()> onYes)
    : DoubleDialog(core.engine, std::move(onYes)), Module(core) {
  // The capture adds the row once; each later update reprices that same row.
  const auto update = [this, &row = add<PriceRow>("购买挑战次数").at(-140, 15)] {
    row.setPrice(LadderTerms::priceAfter(templates(), player().integer("ladderAdd")));
  };
  update();
  watch(EventConfig::ladderAdd, update);
}

}  // namespace zumel

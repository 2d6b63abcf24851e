/*
 * Lists the shown member's attributes in two columns. The constructor makes one label for each
 * property id and stores it in `lines_`; `reset` then rewrites them all when the sheet turns to
 * another member or an attribute event arrives.
 */
#include "client/character/DetailPanel.h"

#include "base/NumberText.h"
#include "client/character/EventNames.h"
#include "client/character/PropertyManager.h"
#include "client/character/SheetMember.h"
#include "ui/Column.h"
#include "ui/Pictures.h"
#include "ui/ValueLabels.h"

namespace zumel {
namespace {

// In rows of two, so that each element stands beside its resistance.
constexpr const char* DetailPropertyList[][2] = {
    {"111", "131"}, {"210", "220"}, {"250", "260"}, {"270", "272"}, {"610", "620"},
    {"510", "513"}, {"520", "523"}, {"530", "533"}, {"540", "543"},
};

}  // namespace

DetailPanel::DetailPanel(const PropertyManager& properties, SheetMember& shown)
    : NodeOf(shown.core().engine), Module(shown.core()), properties_(properties), shown_(shown) {
  add<Sprite>(uiPicture("char", "detailTitle")).at(0, 222);
  constexpr Column lefts{{-188, 190}, 48}, rights{{8, 190}, 48};
  for (int line = 0; const auto& [left, right] : DetailPropertyList) {
    lines_[left] = &add<PropertyLabel>(templates(), left).at(lefts.row(line));
    // `line` advances only after the right label is placed, so both halves of a pair share a row:
    // "111" and "131" stand on row 0.
    lines_[right] = &add<PropertyLabel>(templates(), right).at(rights.row(line++));
  }

  reset();
  keep(shown.turned.connect([this] { reset(); }));
  watch(EventConfig::PropChange, [this] { reset(); });
  watch(EventConfig::PetPropChange, [this] { reset(); });
}

void DetailPanel::reset() {
  const auto member = shown_.member();
  const Property* set = member ? properties_.find(*member) : nullptr;
  // A member without a set leaves the old numbers standing, whereas having no member at all falls
  // through and shows zeros.
  if (member && !set) return;
  for (const auto& [id, line] : lines_) line->setNum(numberText(set ? set->getProp(id) : 0));
}

}  // namespace zumel

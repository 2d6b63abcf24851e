// A page of the party pager on the strengthening, advance and gem tabs: one member's worn
// equipment under the member's name, with the arrows to the others. The slots follow whatever the
// member wears; each tab brings its own kind of slot.
#pragma once

#include "client/core/Module.h"
#include "client/item/SlotItem.h"
#include "rules/Party.h"
#include "ui/CellContainer.h"
#include "ui/CellManager.h"

namespace zumel {

class ItemFeature;
class Label;

class WornPage : public ScrollCell, public Module {
 public:
  using Record = PartyMember;

  void onUpdate(const PartyMember& member);

 protected:
  // The name plate stands `plateY` over the page's foot, the arrows at its sides at `arrowsY`.
  WornPage(Engine& engine, Core& core, ItemFeature& items, double width, double plateY,
           double arrowsY);

  // Called once by the tab's page, with the grid that shows the slots.
  template <class Slot>
  CellContainer<Slot>& showIn(CellContainer<Slot>& slots) {
    fill_ = [&slots](const SlotItems& items) { slots.setDataList(items); };
    return slots;
  }

 private:
  void refresh();

  ItemFeature& items_;
  PartyMember member_;
  Label& name_;
  std::function<void(const SlotItems&)> fill_;
};

}  // namespace zumel

/*
 * Keeps a copy of the member it was last given and redraws name and slots from that copy, so a
 * page turn and a change of worn things both end in refresh().
 */
#include "client/growth/WornPage.h"

#include "client/character/MemberProfile.h"
#include "client/growth/EventNames.h"
#include "client/item/ItemFeature.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "rules/Bags.h"
#include "ui/Page.h"
#include "ui/Pictures.h"

namespace zumel {

WornPage::WornPage(Engine& engine, Core& core, ItemFeature& items, double width, double plateY,
                   double arrowsY)
    : ScrollCell(engine),
      Module(core),
      items_(items),
      name_(add<Sprite>(uiPicture("char", "nameBack"))
                .at(width / 2, plateY)
                .add<Label>(22)
                .at(110, 20)) {
  add<PageArrows>(width / 2 - 14).at(width / 2, arrowsY);
  for (const auto event : {EventConfig::b_equip, EventConfig::b_petEquip, EventConfig::b_pet}) {
    watch(event, [this] { refresh(); });
  }
}

void WornPage::onUpdate(const PartyMember& member) {
  member_ = member;
  refresh();
}

void WornPage::refresh() {
  name_.setText(MemberProfile(core(), member_).name);
  // Until the tab has called showIn() there is no grid to fill, and a change that arrives before
  // then sets just the name.
  if (fill_) fill_(items_.logic.generateWornDataList(outfits::equipment, member_));
}

}  // namespace zumel

#include "client/starsoul/WainScrollCell.h"

#include "client/character/MemberProfile.h"
#include "client/item/ItemLogic.h"
#include "client/starsoul/EventNames.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "ui/Pictures.h"
#include "ui/UIConfig.h"

namespace zumel {

WainScrollCell::WainScrollCell(const ItemLogic& items, TooltipManager& tooltips)
    : ScrollCell(items.core().engine),
      Module(items.core()),
      items_(items),
      name_(add<Label>(24).outlined().colored(ColorConfig::heading).at(211, 488)),
      cellContainer_(add<CellContainer<WainOnCell>>(WainLayout(), tooltips)) {
  add<Sprite>(uiPicture("char", "wain")).at(211, 240).z(-1);
  add<Sprite>(skin("yleft")).at(18, 256);
  add<Sprite>(skin("yright")).at(404, 256);

  // Rows are reused for other members, so each change is taken for whoever is shown now. A refill
  // leaves the slots of souls that stay as they were.
  watch(EventConfig::b_wain, [this] {
    if (!member_.isPet()) initWainData();
  });
  watch(EventConfig::b_petWain, [this] {
    if (member_.isPet()) initWainData();
  });
}

void WainScrollCell::onUpdate(const PartyMember& member) {
  member_ = member;
  name_.setText(MemberProfile(core(), member).name);
  initWainData();
}

void WainScrollCell::initWainData() {
  cellContainer_.setDataList(items_.generateWornDataList(outfits::starSouls, member_));
}

}  // namespace zumel

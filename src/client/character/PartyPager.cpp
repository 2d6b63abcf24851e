/*
 * Fills the pages from the battle party, at first and after each `b_battlePet` event, and passes
 * page turns to `shown`.
 */
#include "client/character/PartyPager.h"

#include "client/character/EventNames.h"
#include "client/character/SheetMember.h"

namespace zumel {

PartyPager::PartyPager(Core& core, const CellType<PartyMember>& pages, SheetMember& shown)
    : NodeOf(core.engine, pages.size, pages), Module(core) {
  paged([&shown](int page) { shown.turnTo(page); });
  initCharData();
  watch(EventConfig::b_battlePet, [this] { initCharData(); });
}

}  // namespace zumel

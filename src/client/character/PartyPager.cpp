#include "client/character/PartyPager.h"

#include "client/character/EventNames.h"
#include "client/core/NetService.h"

namespace zumel {

PartyPager::PartyPager(Core& core, const CellType<PartyMember>& pages)
    : NodeOf(core.engine, pages.size, pages), Module(core) {
  paged([this](int page) {
    pageIndex_ = page;
    turned();
  });
  initCharData();
  watch(EventConfig::b_battlePet, [this] { initCharData(); });
}

std::optional<PartyMember> PartyPager::member() const {
  if (pageIndex_ > std::ssize(getData())) return std::nullopt;
  return getData()[pageIndex_ - 1];
}

void PartyPager::requestForMember(const Request& ofCharacter, const Request& ofPet,
                                  Value::List arguments) const {
  if (const auto shown = member()) {
    const auto [name, addressed] = shown->request(ofCharacter, ofPet, std::move(arguments));
    core().net.call(name, addressed);
  }
}

}  // namespace zumel

#include "client/pet/PetCollectPanel.h"

#include <algorithm>

#include "engine/Sprite.h"
#include "ui/Frames.h"
#include "ui/Pictures.h"

namespace zumel {

PetCollectPanel::PetCollectPanel(Core& core) : Panel(core, "PetCollectPanel", Reopen::Closes) {
  addFullFrame().onBack([this] { back(); });

  add<Sprite>(uiPicture("pet", "arrowUp")).at(-360, 232);
  const auto tabPages =
      pagesOf<PetCollectTypeCell>({140, 448}, TileLayout(maxTypeCell, {140, 448}), *this);
  types_ = &add<ScrollPanel<std::vector<CollectType>>>(Size{140, 448}, tabPages).vertical().paged();
  anchor("typeContainer", types_->at(-360, -14));
  add<Sprite>(uiPicture("pet", "arrowDown")).at(-360, -258);

  sets_ = &add<ScrollPanel<const Row*>>(Size{690, 520}, rowsOf<PetCollectCell>(core)).vertical();
  anchor("collectContainer", sets_->at(70, -22));

  initCollectList();
  setType();
  watch(EventConfig::b_pet, [this] { update(); });
}

void PetCollectPanel::back() {
  close();
  core().screens.open("PetListPanel");
}

// A member's detail stands over the collection and takes the roster's touches while it is open, so
// it goes with the collection, as it goes with the roster.
void PetCollectPanel::onClose() { core().screens.close("PetInfoPanel"); }

void PetCollectPanel::select(const Row& type) {
  data_ = &type;
  chosen.select(type.id());
  update();
}

void PetCollectPanel::update() {
  if (!data_) return;
  const auto found = collectList_.find(data_->id());
  sets_->setData(found == collectList_.end() ? std::vector<const Row*>() : found->second);
}

void PetCollectPanel::initCollectList() {
  for (const Row* set : templates().getTemplate("PetCollect"))
    collectList_[set->text("type")].push_back(set);
  for (auto& [type, sets] : collectList_) {
    std::ranges::stable_sort(sets, {}, [](const Row* set) { return set->integer("order"); });
  }
}

// The list shows its last page at the top, so the pages go in from the last.
void PetCollectPanel::setType() {
  std::vector<CollectType> types;
  for (const Row* type : templates().getTemplate("PetCollectType")) {
    types.push_back({type, type->id() == "1"});
  }
  auto pages = cut(types, maxTypeCell);
  std::ranges::reverse(pages);
  types_->setData(pages);
}

}  // namespace zumel

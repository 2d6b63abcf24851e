#include "client/starsoul/WainPanel.h"

#include "base/NumberText.h"
#include "client/character/PartyPager.h"
#include "client/core/CurrencyBox.h"
#include "client/core/Layers.h"
#include "client/core/Panel.h"
#include "client/item/ItemFeature.h"
#include "client/starsoul/EventNames.h"
#include "client/starsoul/WainCells.h"
#include "engine/ScaleSprite.h"
#include "net/rpc/StarSoul.h"
#include "rules/Party.h"
#include "rules/property/Bonuses.h"
#include "rules/property/Property.h"
#include "ui/Boxes.h"
#include "ui/Button.h"
#include "ui/Frames.h"
#include "ui/Popups.h"

namespace zumel {
namespace {

Button& addButton(Node& parent, std::string caption, Point position, double width) {
  return parent.add<NormalButton>(ButtonLook::plain(), Size{width, 48}, 20, std::move(caption))
      .at(position);
}

}  // namespace

WainPanel::WainPanel(Core& core, ItemFeature& items, const Panel& sheet, SheetMember& shown)
    : NodeOf(core.engine), Module(core), items_(items) {
  add<InnerBox>(Box::sunken, FullPanel::field).at(FullPanel::middle);
  auto& scroll = add<PartyPager>(core, core.cells.get<PartyMember>("WainScrollCell"), shown);
  core.anchors.add("WainPanel.scroll", scroll.at(-213, -10));
  addBag(sheet);

  watch(EventConfig::b_wainBag, [this](const Event& change) { updateWainBag(change); });
  watch(EventConfig::b_wain, [this](const Event& change) { onWorn(change); });
  // A block of a battle slot that holds no pet is on no page.
  watch(EventConfig::b_petWain, [this](const Event& change) {
    if (change.slot.empty()) return;
    if (PetLogic::getBattlePet(player(), PartySlot::ofPetKey(change.slot).petIndex)) onWorn(change);
  });
}

void WainPanel::addBag(const Panel& sheet) {
  auto& right = add<Group>().at(210, -25);
  right.add<InnerBox>(Box::strip, Size{416, 510});

  wainContainer_ = &right.add<CellContainer<WainCell>>(TileLayout(16, {380, 432}), items_.tooltips);
  wainContainer_->at(-190, -203);
  // The bag answers a touch as it begins, so it waits for the soul's tooltip to close.
  wainContainer_->answerTouchesWhile([&sheet] { return sheet.isOnTop(); });
  core().anchors.add("WainPanel.wainContainer", *wainContainer_,
                     [grid = wainContainer_](const Id& slot) { return grid->findCell(slot); });
  updateWainBag({});

  right.add<CurrencyBox>(core(), "wainEnergy").at(-200, -229);
  // Four characters need room between the button's ends; two need less.
  addButton(right, "一键出售", {50, -229}, 124).onTap([this] { request(RPC::clearWainBag); });
  addButton(right, "占星", {161, -229}, 92).onTap([this] { openWainGetPanel(); });
}

void WainPanel::updateWainBag(const Event& change) {
  wainContainer_->setDataList(items_.starSouls.generateWainBagDataList());
  if (const auto text = levelUpText(change)) popup(*text);
}

// The pages show the souls themselves; the tab speaks once for each change, whichever pages show
// it. A whole container that arrives anew is no change of the player's.
void WainPanel::onWorn(const Event& change) {
  if (change.slot.empty()) return;
  const bool had = !change.old.isNull(), has = !change.value.isNull();
  if (has && !had) return popup("装备成功");
  if (had && !has) return popup("摘除成功");
  if (const auto text = levelUpText(change)) popup(*text);
}

std::optional<std::string> WainPanel::levelUpText(const Event& change) const {
  const Value &old = change.old, &now = change.value;
  if (change.slot.empty() || old.isNull() || now.isNull()) return std::nullopt;
  if (now["level"].number() <= old["level"].number()) return std::nullopt;
  // Both levels by the new soul's own rate.
  const Value before = Value(now).set("level", old["level"]);
  const Bonuses gained = bonus::ofStarSoul(templates(), now),
                had = bonus::ofStarSoul(templates(), before);
  if (gained.empty() || had.empty()) return std::nullopt;
  const Row* property = templates().get("Property", gained.front().property);
  return "升级成功，" + (property ? property->text("dsp") : "") + '+' +
         numberText(gained.front().amount - had.front().amount);
}

void WainPanel::popup(std::string text) {
  core().layers.pop().add<PopupLabel>(std::move(text)).at(winSize().center());
}

void WainPanel::openWainGetPanel() {
  core().screens.close("CharPanel");
  core().screens.open("WainGetPanel");
}

}  // namespace zumel

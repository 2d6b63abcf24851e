/*
 * Lists the ultimates and shows the chosen one with the price of its next level. select() keeps a
 * copy of the chosen entry in currentData_, from which nextCost() works out the price for the
 * label, its colour and the advance button alike. Changes to the ultimates refill the list and
 * select the chosen slot again, while a change of energy only recolours the price.
 */
#include "client/skill/UltiPanel.h"

#include "base/NumberText.h"
#include "client/core/CurrencyBox.h"
#include "client/skill/UltiResPanel.h"
#include "data/PathConfig.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "net/rpc/Skill.h"
#include "ui/Boxes.h"
#include "ui/Frames.h"
#include "ui/Pictures.h"

namespace zumel {

UltiPanel::UltiPanel(Core& core) : Panel(core, "UltiPanel", Reopen::Closes) {
  addFullFrame({.title = "必杀技"});
  add<CurrencyBox>(core, "dragonMoney").at(FullPanel::currency);
  // Once this screen is there, the seven elements' counter keeps up with the record too.
  watch(EventConfig::dragonMoney, [this] {
    colourCost();
    // Asking for the screen would build it, so the check keeps a change of energy from creating
    // one that nobody has opened.
    if (this->core().screens.isBuilt("UltiResPanel")) {
      this->core().screens.get<UltiResPanel>().onDragonMoneyUpdate();
    }
  });
  anchor("topBtn", add<Button>(ButtonLook::common("topBtn01"), "寻找奇迹"))
      .at(FullPanel::topButton)
      .onTap([this] { openUltiResPanel(); });

  add<InnerBox>(Box::sunken, Size{840, 190}).at(0, 110);
  cellContainer_ = &add<CellContainer<UltiCell>>(UltiLayout(), *this);
  anchor("cellContainer", *cellContainer_).at(0, 20);

  add<InnerBox>(Box::night, Size{840, 270}).at(0, -160);
  constexpr Point iconPlace{-320, -140};
  add<Sprite>(uiPicture("skill", "ultiBack")).at(iconPlace);
  icon_ = &add<Sprite>().at(iconPlace);
  name_ = &add<Label>(24).colored(ColorConfig::yellow).anchored(0, 0.5).at(-220, -60);
  des_ = &add<Label>(20).boxed(600).anchored(0, 1).at(-220, -90);
  cost_ = &add<Label>(20).colored(ColorConfig::green).anchored(0, 0.5).at(-220, -250);
  advanceBtn_ = &anchor("advanceBtn", add<Button>(ButtonLook::primary(), "升级")).at(320, -250);
  advanceBtn_->onTap([this] { advance(); });

  watch(EventConfig::b_ulti, [this] { onUltiUpdate(); });
  watch(EventConfig::activeUlti, [this] { onEquipUpdate(); });
  // The list is filled before the marks are set, because onEquipUpdate walks its cells.
  onUltiUpdate();
  onEquipUpdate();
}

void UltiPanel::reset(const Value&) { cellContainer_->selectIndex(1); }

// The pane of the chosen slot follows its new level and price.
void UltiPanel::onUltiUpdate() {
  cellContainer_->setDataList(LearnSkillLogic(templates(), player()).generateUltiDataList());
  // Selecting again makes the cell pass its new entry to select(), which replaces the copy in
  // currentData_.
  if (selectedIndex.key()) cellContainer_->selectIndex(*selectedIndex.key());
}

// A value that names no slot takes the mark away.
void UltiPanel::onEquipUpdate() {
  // A value of 3 marks slot 3 and clears the others; 0 clears them all.
  const int active = player().integer("activeUlti");
  for (int slot = 1; UltiCell* cell = cellContainer_->getCell(slot); ++slot) {
    cell->doActive(slot == active);
  }
}

void UltiPanel::select(const UltiSlot& entry, int slot) {
  const Row* skill = templates().get("Skill", entry.skillId);
  // Leaving before anything is stored keeps selectedIndex and currentData_ on the same skill.
  if (!skill) return;
  selectedIndex.select(slot);
  currentData_ = entry;
  icon_->setImage(PathConfig::skillIcon(skill->text("icon")));
  name_->setText(entry.level ? skill->text("name") + "  Lv." + numberText(*entry.level)
                             : skill->text("name"));
  des_->setText(skill->text("des"));
  const auto cost = nextCost();
  cost_->setText("升级消耗：" + (cost ? numberText(*cost) : "N/A") + "奇迹能量");
  // The colour depends on currentData_, so this must follow its assignment above.
  colourCost();
}

// Green is a price the player can pay now; red one that the seven elements must first bring in.
void UltiPanel::colourCost() {
  const auto cost = nextCost();
  // Having exactly the price is enough. With no price, at the top level or before a choice, the
  // label turns red.
  const bool enough = cost && player().number("dragonMoney") >= *cost;
  cost_->colored(enough ? ColorConfig::green : ColorConfig::red);
}

std::optional<double> UltiPanel::nextCost() const {
  if (!currentData_) return std::nullopt;
  // An ultimate without a level counts as level 0, so its price is that of level 1.
  return LearnSkillLogic(templates(), player())
      .getCost(currentData_->skillId, currentData_->level.value_or(0) + 1);
}

void UltiPanel::advance() {
  showGuide(GuideConfig::ultiPanel_close);
  const auto cost = nextCost();
  // Without a price or a chosen slot nothing is sent. When only energy is lacking, the player is
  // offered the way to the seven elements instead of a request.
  if (!cost || !selectedIndex.key()) return;
  if (player().number("dragonMoney") < *cost) {
    return askGoTo("奇迹碎片不足，是否获取奇迹碎片?", "UltiResPanel");
  }
  request(RPC::advanceUlti, *selectedIndex.key());
}

void UltiPanel::openUltiResPanel() {
  close();
  core().screens.open("UltiResPanel");
}

}  // namespace zumel

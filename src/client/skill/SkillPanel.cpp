/*
 * Builds the slot grid and the details pane, then keeps each current by its own path. Changes in
 * the record refill the grid and its marks through onSkillUpdate. Selecting a cell leads to
 * select(), which stores the slot in selectedIndex, writes the details and picks the load or
 * unload button. The buttons only send requests; the answers come back through onLoadSkill,
 * onUnloadSkill and onAdvanceSkill, which read the record again.
 */
#include "client/skill/SkillPanel.h"

#include <algorithm>

#include "base/NumberText.h"
#include "client/core/CurrencyBox.h"
#include "data/PathConfig.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "net/rpc/Skill.h"
#include "ui/Boxes.h"
#include "ui/Column.h"
#include "ui/Frames.h"
#include "ui/Pictures.h"
#include "ui/Popups.h"
#include "ui/UIConfig.h"

namespace zumel {
namespace {

// With twelve class skills this is 13, so slots 1 to 12 are the class skills and 13 to 15 the
// loaded ones.
constexpr int loadedFrom = LearnSkillLogic::classSkills + 1;
constexpr double framesPerSecond = 30;  // Cooldowns are kept in frames.
constexpr const char* targetsEnemies = "4";
constexpr const char* notLearned = "505";  // "技能尚未学习"

}  // namespace

SkillPanel::SkillPanel(Core& core) : Panel(core, "SkillPanel", Reopen::Closes) {
  addFullFrame();
  add<CurrencyBox>(core, "skillMoney").at(FullPanel::currency);

  constexpr Across streamers{{-345, 158}, 180};
  for (int loaded = 0; loaded < LearnSkillLogic::loadedSkills; ++loaded) {
    add<Sprite>(uiPicture("skill", "streamer")).at(streamers.place(loaded));
  }
  add<InnerBox>(Box::sunken, Size{490, 360}).at(-168, -112);
  cellContainer_ = &add<CellContainer<SkillCell>>(SkillLayout(), *this).autoBackground();
  anchor("cellContainer", *cellContainer_).at(-435, -292);
  addPane();

  for (const auto event : {EventConfig::b_activeSkill, EventConfig::b_skill, EventConfig::level}) {
    watch(event, [this] { onSkillUpdate(); });
  }
  watch(EventConfig::skillMoney, [this] { onSkillUpdate(); });
  // The watches report later changes, so the first fill is made by hand. It needs cellContainer_,
  // and so comes after the grid is built.
  onSkillUpdate();
}

void SkillPanel::addPane() {
  add<InnerBox>(Box::sunken, Size{330, 520}).at(262, -30);
  constexpr Point iconPlace{160, 160};
  add<Sprite>(SkillCell::backgroundImage).at(iconPlace);
  icon_ = &add<Sprite>().at(iconPlace);
  // The name and the level under it read as one line of the details.
  auto& heading = add<Group>();
  nameLabel_ = &heading.add<Label>(24).colored(ColorConfig::yellow).anchored(0, 0.5).at(225, 180);
  levelLabel_ = &heading.add<Label>(20).anchored(0, 0.5).at(225, 140);

  add<InnerBox>(Box::night, Size{306, 290}).at(262, -40);
  textLabel_ = &add<Label>(20).boxed(286).anchored(0, 1).at(119, 95);
  add<ScaleSprite>(skin("split"), Insets{1, 0}).sized(286, 2).at(262, -28);
  infoLabel_ = &add<Label>(20).boxed(286).anchored(0, 1).at(119, -40);

  const ButtonLook look = ButtonLook::primary();
  advanceBtn_ = &anchor("advanceBtn", add<Button>(look, "升级")).at(185, -240);
  advanceBtn_->onTap([this] { advanceSkill(); });
  // The load and unload buttons share one place. Both start hidden, and setBtnState then shows
  // exactly one of them.
  loadBtn_ = &anchor("loadBtn", add<Button>(look, "装上")).at(345, -240).hidden();
  loadBtn_->onTap([this] { loadSkill(); });
  unloadBtn_ = &anchor("unloadBtn", add<Button>(look, "卸下")).at(345, -240).hidden();
  unloadBtn_->onTap([this] { unloadSkill(); });
}

void SkillPanel::reset(const Value&) {
  cellContainer_->selectIndex(1);
  startAction();
}

void SkillPanel::onClose() {
  stopAction();
  showGuide(GuideConfig::trace1);
}

// The grid follows the record, open or closed; the details stay as last drawn.
void SkillPanel::onSkillUpdate() {
  cellContainer_->setDataList(skills().generateSkillDataList());
  startAction();
}

void SkillPanel::startAction() {
  const LearnSkillLogic logic = skills();
  for (int slot = 1; SkillCell* cell = cellContainer_->getCell(slot); ++slot) {
    // The empty test comes first, so canAdvance is never asked about a slot without a skill. The
    // loop itself ends when getCell returns null past the last slot.
    cell->runAction(!cell->empty() && logic.canAdvance(cell->data()));
  }
}

void SkillPanel::stopAction() {
  for (int slot = 1; SkillCell* cell = cellContainer_->getCell(slot); ++slot) cell->stopAction();
}

void SkillPanel::select(const SkillSlot& entry, int slot) {
  // The key is set before the template is looked up, so a skill without a row is still the chosen
  // one while the pane keeps its former text.
  selectedIndex.select(slot);
  const Row* skill = templates().get("Skill", entry.skillId);
  if (!skill) return;
  setBtnState(entry.skillId);

  const int level = entry.level.value_or(0);
  std::string text = skill->text("des");
  if (entry.level) {
    // A hurt parameter of 1.5 with a growth of 0.1 at level 2 gives 1.5 * 100 * 1.2, shown as
    // 180%. An entry without a level skips this sentence, yet reads as level 0 below.
    const double damage =
        skills().getHurtParam(entry.skillId) * 100 * (1 + level * skill->number("grow"));
    text += "，一共造成" + numberText(damage) + "%伤害";
  }
  textLabel_->setText(text);
  levelLabel_->setText(numberText(level) + "级");

  // The price is that of the next level; when there is none, the pane shows N/A.
  const auto cost = skills().getCost(entry.skillId, level + 1);
  // A cooldown of 90 frames reads as 3 seconds.
  infoLabel_->setText("能量消耗：" + skill->text("epDes") + "\n冷却时间：" +
                      numberText(skill->number("cd") / framesPerSecond) + "秒\n目标：" +
                      (skill->text("targetType") == targetsEnemies ? "敌方" : "") + "\n升级消耗：" +
                      (cost ? numberText(*cost) : "N/A") + "技能点");
  nameLabel_->setText(skill->text("name"));
  icon_->setImage(PathConfig::skillIcon(skill->text("icon")));
}

// The record decides, not the grid, so that the latest push counts.
void SkillPanel::setBtnState(const Id& skillId) {
  const bool loaded = std::ranges::count(skills().getActiveSkillList(), skillId) > 0;
  unloadBtn_->setVisible(loaded);
  loadBtn_->setVisible(!loaded);
}

// A skill taken out of battle may leave its loaded slot empty or to another skill. If a loaded
// slot was chosen, the choice moves to the class slot with the same skill: from 14 to 5, say, if
// slot 5 holds it. With nothing chosen the key counts as 0, and the choice stays as it is.
void SkillPanel::onUnloadSkill(const Id& skillId) {
  setBtnState(skillId);
  if (selectedIndex.key().value_or(0) < loadedFrom) return;
  for (int slot = 1; slot < loadedFrom; ++slot) {
    if (cellContainer_->getCell(slot)->data().skillId == skillId) {
      return cellContainer_->selectIndex(slot);
    }
  }
}

// A prompt advances skills while the screen is closed, and its text would rise at the next opening.
void SkillPanel::onAdvanceSkill() {
  if (isOpen()) add<PopupLabel>("升级成功").z(10);
  // Selecting the same slot again redraws the details with the new level and price, which the grid
  // already holds because the record changes before the answer comes.
  if (selectedIndex.key()) cellContainer_->selectIndex(*selectedIndex.key());
}

// Null when no slot is chosen or the chosen one is empty. The pointer leads into the cell's own
// entry, which the next refill overwrites, so use it at once and don't keep it.
const SkillSlot* SkillPanel::chosenEntry() const {
  const SkillCell* cell =
      selectedIndex.key() ? cellContainer_->getCell(*selectedIndex.key()) : nullptr;
  return cell && !cell->empty() ? &cell->data() : nullptr;
}

// Neither price nor level is checked here: the server refuses, and the mark only hints.
void SkillPanel::advanceSkill() {
  showGuide(GuideConfig::skillPanel_close);
  if (selectedIndex.key()) request(RPC::advanceSkill, *selectedIndex.key());
}

// A skill not learned is not sent, and the player hears why nothing happened.
void SkillPanel::loadSkill() {
  const SkillSlot* entry = chosenEntry();
  if (!entry) return;
  if (entry->level.value_or(0) > 0) return request(RPC::loadSkill, entry->skillId);
  showMessage(notLearned);
}

void SkillPanel::unloadSkill() {
  // Loading and unloading name the skill, not the slot, so a loaded skill can be unloaded from its
  // class slot as well as from its loaded one. Advancing sends the slot.
  if (const SkillSlot* entry = chosenEntry()) request(RPC::unloadSkill, entry->skillId);
}

}  // namespace zumel

/*
 * Shows one dungeon with its description and drops, and lets the player enter it or clear it
 * quickly. The constructor lays out the widgets once, and reset() fills them for the dungeon it is
 * given and stores the id that the buttons use later. Both buttons pass through checkVigor()
 * before they send a request; the quick clear also needs the dungeon to have been cleared before.
 */
#include "client/dungeon/DungeonPanel.h"

#include <fmt/format.h>

#include "base/StringUtil.h"
#include "client/core/EventNames.h"
#include "client/core/MessageService.h"
#include "client/dungeon/DungeonCard.h"
#include "client/item/ItemCells.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "net/rpc/Dungeon.h"
#include "ui/Boxes.h"
#include "ui/Frames.h"
#include "ui/Pictures.h"
#include "ui/UIConfig.h"

namespace zumel {
namespace {

constexpr const char* vigorShop = "3";

}  // namespace

DungeonPanel::DungeonPanel(Core& core, TooltipManager& tooltips)
    : Panel(core, "DungeonPanel", Reopen::Stays) {
  add<Sprite>(uiPicture("dungeon", "crest")).anchored(0.5, 0).at(0, 215);
  panel_ = &addTitleFrame({662, 442}, {.touches = MapTouches::Pass});
  add<InnerBox>(Box::panel, Size{630, 300}).at(0, 10);
  card_ = &add<DungeonCard>().at(-208, 10);

  add<Label>(22, "副本描述").colored(ColorConfig::heading).anchored(0, 0.5).at(-104, 132);
  textLabel_ =
      &add<Label>(20).boxed(420, 200).colored(ColorConfig::tan).anchored(0, 1).at(-104, 112);
  add<Label>(22, "副本掉落").colored(ColorConfig::heading).anchored(0, 0.5).at(-104, 32);
  cellContainer_ =
      &add<RewardStrip>(rewardSlots(tooltips), RewardStrip::Look{.slots = 8, .perRow = 6});
  anchor("cellContainer", *cellContainer_).scaled(0.82).at(-106, -124);

  vipLabel_ = &add<Label>(18).anchored(0, 0.5).at(-305, -176);
  const auto look = ButtonLook::common("panelBtn04", "panelBtn05", "panelBtn06");
  raidBtn_ =
      &anchor("raidBtn", add<Button>(look, "快速通关")).at(80, -176).onTap([this] { raids(); });
  anchor("enterBtn", add<Button>(look, "进入副本")).at(235, -176).onTap([this] { enterBattle(); });

  watch(EventConfig::vip, [this] { setRaidState(); });
}

void DungeonPanel::reset(const Value& dungeonId) {
  const Row* dungeon = templates().get("Dungeon", dungeonId);
  const Row* set = dungeon ? templates().get("DungeonSet", dungeon->text("set")) : nullptr;
  // The panel is already on the stack when reset() runs, so an unknown dungeon or set has to take
  // it off again. This comes before any widget or the stored id is changed.
  if (!set) return close();

  dungeonId_ = dungeon->id();
  // The panel is kept between openings, so the title of the dungeon shown before is taken off
  // first.
  panel_->removeTitle();
  panel_->setTitle(dungeon->text("name"));
  card_->show(dungeon);

  std::string description;
  // Each part between bars becomes a line of its own: "a|b" is shown as a line "a" and a line "b".
  for (const std::string& line : split(dungeon->text("dsp"), "|")) description += line + '\n';
  textLabel_->setText(description);

  Value::List drops;
  for (const auto& drop : dungeons_.getDrops(*dungeon)) {
    // A drop is described by a script, which is run here to get the item to show. A result without
    // an id is left out of the strip.
    if (Value item = runScript(drop.script); item.has("id")) drops.push_back(std::move(item));
  }
  cellContainer_->setRewards(readRewards(drops));

  vipLabel_->setText(fmt::format("VIP{}级以上可以扫荡该副本", set->text("vip")));
  setRaidState();
}

void DungeonPanel::setRaidState() {
  // The constructor already watches the VIP event, which may arrive before the first reset() has
  // stored a dungeon; until then there is nothing to ask about.
  if (!dungeonId_.empty()) raidBtn_->setEnabled(dungeons_.mayRaid(dungeonId_));
}

void DungeonPanel::enterBattle() {
  hideGuide();
  if (checkVigor()) request(RPC::dungeonEnter, dungeonId_);
}

void DungeonPanel::raids() {
  hideGuide();
  if (!checkVigor()) return;
  // Vigor is checked first, so a player who lacks it and has not cleared the dungeon either gets
  // the question about vigor and not this message.
  if (!dungeons_.isClear(dungeonId_)) return showMessage(MessageService::client_dungeon_noclear);
  request(RPC::dungeonRaid, dungeonId_);
}

bool DungeonPanel::checkVigor() {
  if (dungeons_.checkVigor(dungeonId_)) return true;
  // A yes closes this panel and the set's, then opens the exchange at the vigor shop. The result
  // is false whatever the player answers, and the request is not taken up again afterwards, so the
  // button has to be pressed anew.
  askGoTo("体力不足，是否前往获取体力？", "ExchangePanel", vigorShop, {"DungeonSeriesPanel"});
  return false;
}

}  // namespace zumel

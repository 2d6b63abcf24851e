/*
 * Draws the chosen equipment's level, bonus and price beside what the next level would give, and
 * sends the request to strengthen it. ForgeTab owns the choice and calls reset with the current
 * record; the widgets filled there are created once, in the constructor, inside the details group.
 * Nothing is changed locally after a request: the new level appears when the changed record makes
 * ForgeTab refresh.
 */
#include "client/growth/EquipStrengthenPanel.h"

#include <fmt/format.h>

#include "base/NumberText.h"
#include "client/core/CurrencyBox.h"
#include "client/growth/ChangeRow.h"
#include "client/growth/EquipPanel.h"
#include "client/item/ItemLogic.h"
#include "data/LevelCost.h"
#include "engine/Sprite.h"
#include "net/rpc/Equipment.h"
#include "rules/property/Property.h"
#include "ui/Boxes.h"
#include "ui/Button.h"
#include "ui/Pictures.h"

namespace zumel {
namespace {

std::string levelText(int level) { return fmt::format("{}级", level); }

}  // namespace

EquipStrengthenPanel::EquipStrengthenPanel(Core& core, ItemFeature& items,
                                           ForgeHighlight& highlight, EquipPanel& screen)
    : ForgeTab(core, items, highlight, "EquipStrengthenPanel", GuideConfig::equip_strengthen),
      screen_(screen) {
  area().add<CurrencyBox>(core, "gold").at(10, 228);

  Node& shown = details();
  constexpr Point iconPlace{0, 140};
  shown.add<Sprite>(uiPicture("char", "strengthenBack1")).at(iconPlace);
  icon_ = &shown.add<Sprite>().at(iconPlace).scaled(1.3);
  shown.add<InnerBox>(Box::night, Size{370, 240}).at(0, -52);
  name_ = &shown.add<Label>(24).outlined().at(0, 40);
  level_ = &shown.add<ChangeRow>().at(0, -2);
  bonus_ = &shown.add<ChangeRow>().at(0, -44);
  cost_ = &shown.add<Label>(20).colored(ColorConfig::yellow).at(0, -120);

  auto& strengthenBtn = shown.add<Button>(ButtonLook::primary(), "强化").at(0, -212);
  anchor("strengthenBtn", strengthenBtn).onTap([this] { strengthen(); });
}

// The equipment's current level goes in, and the color of its Item row picks the price column: a
// color text of 3 reads the column gold3. Without an Item row there is no price either.
std::optional<double> EquipStrengthenPanel::cost(const Value& equip) const {
  const Row* item = templates().get("Item", equip["id"]);
  if (!item) return std::nullopt;
  return nextLevelCost(templates(), "EquipStrengthen", equip["level"].integer(),
                       "gold" + item->text("color"));
}

void EquipStrengthenPanel::reset(const Value& equip) {
  const Row* item = templates().get("Item", equip["id"]);
  const Row* row = templates().get("Equip", equip["id"]);
  if (!item || !row) return;
  const int level = equip["level"].integer();
  const auto price = cost(equip);
  // Without a price there is no next level to show, so both sides of each row repeat the current
  // one.
  const int next = price ? level + 1 : level;

  icon_->setImage(ItemLogic::getIcon(*item));
  name_->setText(item->text("name"));
  name_->setColor(ItemLogic::getColor(item->text("color")));
  level_->set("等级：" + levelText(level), "等级：", levelText(next));

  const Row* property = Property::getTemplate(templates(), row->text("pro1"));
  const std::string caption = (property ? property->text("dsp") : "") + "：";
  // Linear in the level: with value1 20 and grow1 5, level 3 gives +35 and level 4 gives +40.
  const auto bonus = [&](int at) {
    return "+" + numberText(row->number("grow1") * at + row->number("value1"));
  };
  bonus_->set(caption + bonus(level), caption, bonus(next));
  cost_->setText("强化所需金钱：" + (price ? numberText(*price) : std::string("N/A")));
}

void EquipStrengthenPanel::strengthen() {
  if (const Value* equip = selected()) {
    const auto price = cost(*equip);
    if (!price) return;
    if (player().number("gold") < *price) screen_.askForGold();
    // The level to be reached may equal the player's but not pass it: at player level 10,
    // equipment of level 9 goes on and equipment of level 10 is refused.
    if (equip->operator[]("level").integer() + 1 > player().level()) {
      return showMessage("c1");
    }
    requestForSelection(RPC::equipForge, RPC::petEquipForge);
  }
  showGuide(GuideConfig::charPanel_close2);
}

}  // namespace zumel

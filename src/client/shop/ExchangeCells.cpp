/*
 * Draws one row of a currency shop and sends the purchase when its button is tapped. The base
 * class builds the common nodes and holds the "Shop" row with the "Item" row of the same id;
 * setData replaces both and calls the virtual update, whose overrides run the base version first
 * and then fill in the price. The button calls the virtual exchange only while a row is held.
 */
#include "client/shop/ExchangeCells.h"

#include "base/NumberText.h"
#include "client/core/Layers.h"
#include "client/item/ItemLogic.h"
#include "client/item/TooltipManager.h"
#include "engine/Label.h"
#include "engine/ScaleSprite.h"
#include "engine/Sprite.h"
#include "net/rpc/Shop.h"
#include "rules/property/Property.h"
#include "ui/Boxes.h"
#include "ui/Button.h"
#include "ui/Dialog.h"
#include "ui/Pictures.h"
#include "ui/ValueRows.h"

namespace zumel {
namespace {

// The star energy is a counter of the record, and so has no row of "Property".
constexpr const char* starEnergySoul = "wain100";
constexpr double textLeft = -105;

ButtonLook buyLook() { return ButtonLook::plain(); }

}  // namespace

ExchangeCell::ExchangeCell(Core& core, const Style& style, Size back)
    : SlotCell(core.engine), Module(core) {
  content_ = &add<Group>().hidden();
  content_->add<InnerBox>(Box::sunken, Size{back.width, back.height});
  constexpr Point iconPlace{-155, 0};
  auto& frame = content_->add<Sprite>(style.frame).at(iconPlace);
  // A taller frame, such as the star-soul bag's, is shrunk into the row.
  const double room = back.height - 12;
  // Frames are only ever shrunk: with the default height of 95 the room is 83, so a frame 100 high
  // is scaled by 0.83.
  if (frame.size().height > room) frame.scaled(room / frame.size().height);
  icon_ = &content_->add<Sprite>().at(iconPlace);
  name_ = &content_->add<Label>(20).anchored(0, 0.5).at(textLeft, 24);
  button_ = &content_->add<Button>(buyLook(), style.caption).at(135, 0);
  button_->onTap([this] {
    if (row_) exchange();
  });
}

void ExchangeCell::setData(const Record& row) {
  // Rows are compared by address. A new cell holds null, so a first null returns here and the
  // content stays hidden, as the constructor left it.
  if (row == row_) return;
  row_ = row;
  item_ = row ? templates().get("Item", row->id()) : nullptr;
  // Without an item the content is hidden and update is skipped, so update and its overrides may
  // dereference item() and shopRow().
  content_->setVisible(item_);
  if (item_) update();
}

void ExchangeCell::update() {
  icon_->setImage(ItemLogic::getIcon(*item_));
  name_->colored(ItemLogic::getColor(item_->text("color"))).setText(item_->text("name"));
}

WainExchangeCell::WainExchangeCell(Core& core)
    : ExchangeCell(core, {uiPicture("item", "wainCell"), "兑换"}) {
  bonus_ = &content().add<Label>(18).colored(ColorConfig::green).anchored(0, 0.5).at(textLeft, 0);
  price_ = &content().add<Label>(18).anchored(0, 0.5).at(textLeft, -26);
}

// Needs the soul's row, its property and the amount for level 1; if one is absent the text is
// empty, except for the star energy. An amount of 40 with a proRate of 0.2 gives 8, written as
// "+8" after the property's dsp.
std::string WainExchangeCell::bonusText(const Template& templates, const Key& soulId) {
  const Row* soul = templates.find("Wain", soulId);
  const Row* property = soul ? Property::getTemplate(templates, soul->text("pro1")) : nullptr;
  const Row* amounts = templates.find("PropertyValue", "Wain1");
  if (property && amounts) {
    const double amount = amounts->number(soul->text("pro1")) * soul->number("proRate");
    return property->text("dsp") + '+' + numberText(amount);
  }
  return soulId.id() == starEnergySoul ? "星能 +1000" : "";
}

void WainExchangeCell::update() {
  ExchangeCell::update();
  // Replaces the plain name that the base update has just set, so the base call has to come first.
  nameLabel().setText(item()->text("name") + " Lv.1");
  bonus_->setText(bonusText(templates(), shopRow()->id()));
  price_->setText("积分：" + shopRow()->text("value"));
}

void WainExchangeCell::exchange() { request(RPC::exchange, shopRow()->id()); }

EquipExchangeCell::EquipExchangeCell(Core& core, TooltipManager& tooltips)
    : ExchangeCell(core, {uiPicture("item", "cell"), "购买"}), tooltips_(tooltips) {
  price_ = &content().add<PriceTag>("", 18).at(textLeft + 12, -20);
}

void EquipExchangeCell::update() {
  ExchangeCell::update();
  price_->setCurrency(shopRow()->text("moneyType"));
  price_->setPrice(shopRow()->text("value"));
}

void EquipExchangeCell::onTap() {
  if (item()) tooltips_.show(ItemPlace::Display, {Value::object({{"id", item()->id()}})});
}

void EquipExchangeCell::exchange() { request(RPC::exchange, shopRow()->id()); }

GemExchangeCell::GemExchangeCell(Core& core, TooltipManager& tooltips)
    : EquipExchangeCell(core, tooltips) {}

void GemExchangeCell::exchange() {
  // The id is copied now, so the purchase still concerns the row whose price was agreed to, even
  // if the cell holds another row by then.
  const Id id = shopRow()->id();
  core().layers.pop().add<CostDialog>(shopRow()->number("value"), item()->text("name"),
                                      [this, id] { request(RPC::exchange, id); });
}

}  // namespace zumel

/*
 * Shows one slot of the mystery shop and buys what it offers. setData turns the offer's id into a
 * "Mystery" row and that row's itemId into an "Item" row, then update fills the nodes made by the
 * constructor. Only the item and the offer are kept; tapping the cell uses the item, and the
 * button sends the offer's slot.
 */
#include "client/shop/MysteryCell.h"

#include "client/item/ItemLogic.h"
#include "client/item/TooltipManager.h"
#include "engine/Label.h"
#include "engine/ScaleSprite.h"
#include "engine/Sprite.h"
#include "net/rpc/Shop.h"
#include "ui/Boxes.h"
#include "ui/Button.h"
#include "ui/Pictures.h"
#include "ui/UIConfig.h"
#include "ui/ValueRows.h"

namespace zumel {
namespace {

constexpr double iconX = -150;
constexpr double textLeft = -95;
constexpr double captionWidth = 52;
// The strike covers the caption and the icon as well as the number.
constexpr double strikeBeyondNumber = 90;

}  // namespace

MysteryCell::MysteryCell(Core& core, TooltipManager& tooltips)
    : SlotCell(core.engine), Module(core), tooltips_(tooltips) {
  content_ = &add<Group>().hidden();
  content_->add<InnerBox>(Box::sunken, Size{420, 115});
  content_->add<Sprite>(uiPicture("item", "cell")).at(iconX, 0);
  icon_ = &content_->add<Sprite>().at(iconX, 0);
  count_ = &content_->add<Label>(16).outlined().anchored(1, 0).at(iconX + 32, -34);
  name_ = &content_->add<Label>(20).anchored(0, 0.5).at(textLeft, 32);

  content_->add<Label>(18, "原价:").colored(ColorConfig::gray).anchored(0, 0.5).at(textLeft, 0);
  // The price tag stands at -95 + 52 + 14 = -29, just right of the caption, and the present price
  // below it uses the same sum.
  oldPrice_ = &content_->add<PriceTag>("", 18).at(textLeft + captionWidth + 14, 0);
  oldPrice_->amount().colored(ColorConfig::gray);
  strike_ = &content_->add<ScaleSprite>(skin("split3"), Insets{4, 0});
  strike_->anchored(0, 0.5).at(textLeft, 0);

  content_->add<Label>(18, "现价:").colored(ColorConfig::yellow).anchored(0, 0.5).at(textLeft, -32);
  price_ = &content_->add<PriceTag>("", 18).at(textLeft + captionWidth + 14, -32);
  price_->amount().colored(ColorConfig::yellow);

  content_->add<Button>(ButtonLook::plain(), "购买").at(135, -10).onTap([this] { exchange(); });
}

Color MysteryCell::nameColor(const Key& quality) {
  return quality.id() == "1" ? ColorConfig::plainItem : ItemLogic::getColor(quality);
}

void MysteryCell::setData(const Record& offer) {
  // Both id and index are compared, so the same offer in another slot is taken as new; otherwise
  // the button would send the old slot. A new cell equals an empty offer and stays hidden.
  if (offer == offer_) return;
  offer_ = offer;
  const Row* row = offer.id.empty() ? nullptr : templates().get("Mystery", offer.id);
  item_ = row ? templates().get("Item", row->text("itemId")) : nullptr;
  content_->setVisible(item_);
  if (item_) update(*row, *item_);
}

void MysteryCell::update(const Row& offer, const Row& item) {
  icon_->setImage(ItemLogic::getIcon(item));
  // A single item shows no number.
  count_->setText(offer.number("num") > 1 ? offer.text("num") : "");
  name_->colored(nameColor(item.text("color"))).setText(item.text("name"));
  for (PriceTag* tag : {oldPrice_, price_}) tag->setCurrency(offer.text("moneyType"));
  oldPrice_->setPrice(offer.text("oldValue"));
  price_->setPrice(offer.text("value"));
  // Both captions and currencies keep their width, so only the number stretches the strike: a
  // number 40 wide gives a strike of 130. It must be measured after setPrice.
  strike_->setSize({oldPrice_->amount().width() + strikeBeyondNumber, 8});
}

void MysteryCell::onTap() {
  if (item_) tooltips_.show(ItemPlace::Display, {Value::object({{"id", item_->id()}})});
}

void MysteryCell::exchange() const {
  // The request names the slot, counted from 1, and not the id of the "Mystery" row.
  if (item_) request(RPC::exchangeMystery, offer_.index);
}

}  // namespace zumel

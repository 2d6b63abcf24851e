/*
 * Builds a card's nodes once and refills them from each record that setData() brings. The record
 * is kept, so a tap compares the player's level of that moment with the card's. A tap on an open
 * card closes the hub and then runs the card's script.
 */
#include "client/guide/WybqCell.h"

#include "data/PathConfig.h"
#include "engine/Label.h"
#include "engine/ScaleSprite.h"
#include "engine/Sprite.h"
#include "ui/Column.h"
#include "ui/Pictures.h"
#include "ui/UIConfig.h"

namespace zumel {
namespace {

constexpr int maxStars = 5;

}  // namespace

WybqCell::WybqCell(Panel& hub) : SlotCell(hub.engine()), Module(hub.core()), hub_(hub) {
  auto& face = add<Group>().at(0, 16);
  face.add<Sprite>(uiPicture("wybq", "back"));
  picture_ = &face.add<Sprite>();
  lock_ = &face.add<Group>();
  lock_->add<ScaleSprite>(skin("fullPanelBack30"), 30).sized(160, 154);
  lockText_ = &lock_->add<Label>(20).outlined();

  auto& bar = add<Group>().at(0, -87);
  bar.add<Sprite>(uiPicture("wybq", "starBack"));
  // Five stars stand at -56, -28, 0, 28 and 56, centred on the bar.
  constexpr Across places{{-56, 0}, 28};
  for (int star = 0; star < maxStars; ++star) {
    stars_.push_back(&bar.add<Sprite>(uiPicture("wybq", "star")).at(places.place(star)));
  }
}

void WybqCell::setData(const Record& card) {
  card_ = card;
  setVisible(!card.res.empty());
  // An empty place is hidden and has no picture name to build a path from.
  if (card.res.empty()) return;
  picture_->setImage("res/icon/wybq/" + card.res + PathConfig::iconFormat);
  for (int star = 0; star < maxStars; ++star) stars_[star]->setVisible(star < card.star);
  lock_->setVisible(isLocked());
  lockText_->setText(std::to_string(card.level) + "级开放");
}

void WybqCell::onTap() {
  // A card without a script does nothing and leaves the hub open.
  if (isLocked() || Row::isNull(card_.func)) return;
  hub_.close();
  runScript(card_.func);
}

}  // namespace zumel

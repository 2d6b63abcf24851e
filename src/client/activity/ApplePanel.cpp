/*
 * Shows the golden apple screen and sends its requests. reset() works out the tries, price and
 * gain afresh from the player's data, and it runs on opening and whenever the used tries or the
 * VIP level change. The buttons check the allowance and then ask the server; they change no number
 * themselves. What was won is shown by onGold(), which hears of gold changes from open() until
 * onClose().
 */
#include "client/activity/ApplePanel.h"

#include "base/NumberText.h"
#include "client/activity/EventNames.h"
#include "client/activity/GuideSteps.h"
#include "client/core/Layers.h"
#include "client/core/MessageService.h"
#include "data/PathConfig.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "net/rpc/Apple.h"
#include "rules/Activities.h"
#include "ui/Button.h"
#include "ui/Frames.h"
#include "ui/Popups.h"
#include "ui/UIUtil.h"

namespace zumel {
namespace {

std::string appleIcon(std::string_view name) {
  return "res/icon/apple/" + std::string(name) + PathConfig::iconFormat;
}

}  // namespace

ApplePanel::ApplePanel(Core& core) : Panel(core, "ApplePanel", Reopen::Stays, Cleanup::No) {
  addTitleFrame({453, 555}, {.title = "众神的金苹果", .anchor = "titlePanel"});
  add<Sprite>(appleIcon("back")).at(0, 60);
  for (const Point apple :
       {Point{-90, 120}, Point{80, 125}, Point{-30, 60}, Point{100, 50}, Point{10, 150}}) {
    add<Sprite>(appleIcon("apple")).at(apple);
  }
  for (const double y : {205, -110, -150}) add<Sprite>(skin("textBack")).at(0, y);

  // Each line is a row of its own, so that a value is read beside its caption.
  const auto text = [](Node& row, std::string words, Color color = ColorConfig::white) {
    return &row.add<Label>(18, std::move(words)).colored(color).anchored(0, 0.5);
  };
  Node& triesRow = add<Group>().at(-100, 205);
  text(triesRow, "今日剩余次数: ");
  left_ = text(triesRow, "", cc);
  left_->at(120, 0);
  freeRow_ = &add<Group>().at(-100, -110);
  text(*freeRow_, "今日免费领取次数");
  // The pieces of this row and the price row get no place here. reset() lines them up once the
  // values are filled in.
  free_ = text(*freeRow_, "", cc);
  text(*freeRow_, "次");
  priceRow_ = &add<Group>().at(-100, -150);
  text(*priceRow_, "消耗");
  price_ = text(*priceRow_, "", cc);
  text(*priceRow_, "钻石, ");
  text(*priceRow_, "获得");
  gold_ = text(*priceRow_, "", cc);
  text(*priceRow_, "金币");

  buttonOne_ = &anchor("buttonOne", add<Button>(ButtonLook::primary(), "摇一摇"));
  buttonOne_->onTap([this] { actionOne(); });
  buttonTen_ = &anchor("buttonTen", add<Button>(ButtonLook::primary(), "摇十摇"));
  buttonTen_->onTap([this] { actionTen(); });

  watch(EventConfig::appleNum, [this] { reset(); });
  watch(EventConfig::vip, [this] { reset(); });
}

void ApplePanel::open(const Value& argument) {
  // An open screen is refreshed and left at that. Going on would open it a second time and replace
  // its gold watch.
  reset();
  if (isOpen()) return;
  Panel::open(argument);
  goldWatch_ =
      core().events.add(EventConfig::gold, [this](const Event& change) { onGold(change); });
}

void ApplePanel::reset(const Value&) {
  const int used = player().integer("appleNum");
  const int allowance = AppleLogic::allowance(templates(), player());
  // With an allowance of 10 and 3 used, this reads "7/10".
  left_->setText(std::to_string(allowance - used) + "/" + std::to_string(allowance));
  price_->setText(numberText(AppleLogic::price(templates(), used)));
  gold_->setText(numberText(AppleLogic::getGold(player().level())));
  free_->setText(std::to_string(AppleLogic::freeLeft(templates(), used)));
  // The width of a value changes with its digits, so both rows are laid out again after every
  // change of text.
  UIUtil::stackChildren(*freeRow_);
  UIUtil::stackChildren(*priceRow_);

  // Below VIP 2 the single button stands in the middle; from VIP 2 it moves left to make room for
  // the second.
  const bool ten = player().integer("vip") > 1;
  buttonOne_->setPosition({ten ? -100.0 : 0.0, -220});
  buttonTen_->setPosition({100, -220});
  buttonTen_->setVisible(ten);
}

bool ApplePanel::checkAppleNum() const {
  // The try is allowed while fewer are used than the allowance: with 10 allowed, 9 used passes and
  // 10 used gives the message.
  if (player().integer("appleNum") < AppleLogic::allowance(templates(), player())) return true;
  showMessage(MessageService::client_appleNum);
  return false;
}

void ApplePanel::actionOne() const {
  if (checkAppleNum()) request(RPC::appleGold);
  // The lesson moves on to the close button even when no try was left and nothing was asked.
  showGuide(GuideConfig::applePanel_close);
}

// One try left is enough to ask: the server decides how many of the ten it makes.
void ApplePanel::actionTen() const {
  if (checkAppleNum()) request(RPC::appleGoldMulti);
}

void ApplePanel::onClose() {
  // Replacing the subscription drops the watch, so gold earned elsewhere does not float up after
  // the screen is closed.
  goldWatch_ = {};
  showGuide(GuideConfig::trace6);
}

// A loss floats up too, as a negative gain.
void ApplePanel::onGold(const Event& change) const {
  // The gain is the difference between the new and old amounts: from 1000 to 1500 shows 500, and
  // from 1500 to 1400 shows -100.
  const std::string gain = numberText(change.value.number() - change.old.number());
  auto label = make<Label>(18, gain + "金币");
  label->setColor(cc);
  label->setPosition(winSize().center());
  PopupUtil::pop(label, core().layers.pop());
  core().messages.showMessage("获得" + gain + "金币");
}

}  // namespace zumel

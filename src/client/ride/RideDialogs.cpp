/*
 * Builds two fixed text dialogs for the mount screen. Each closes the other by name in its reset,
 * which keeps them from being open together. The service dialog also picks the mount's picture by
 * the player's level at each reset, and its button only shows a message.
 */
#include "client/ride/RideDialogs.h"

#include "base/Log.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "rules/RideLogic.h"
#include "ui/Boxes.h"
#include "ui/Frames.h"
#include "ui/Pictures.h"
#include "ui/ValueRows.h"

namespace zumel {
namespace {

constexpr const char* notOpenYet = "999";

// These prices are written out again in the trainings of RidePanel::addBottomPane, so the two must
// be changed together.
const std::string ruleText =
    "普通培养：\n    花费50000铜钱进行培养\n钻石培养：\n    花费50元宝进行培养\n批量培养：\n    "
    "花费500元宝进行培养\n";
const std::string buffText =
    "持续时间：   30分钟\n最大生命值：   +5%\n最大攻击力：   +5%\n最大防御力：   +5%";

}  // namespace

RideRulePanel::RideRulePanel(Core& core) : Panel(core, "RideRulePanel", Reopen::Closes) {
  addTitleFrame({420, 500}, {.title = "说明"});
  add<InnerBox>(Box::sunken, Size{360, 380}).at(0, -30);
  // Anchored by its top edge, the text grows downwards. The box's top is at -30 + 380 / 2 = 160,
  // which leaves a margin of 20.
  add<Label>(22, ruleText).boxed(320).anchored(0.5, 1).at(0, 140);
}

RideBuffPanel::RideBuffPanel(Core& core) : Panel(core, "RideBuffPanel", Reopen::Closes) {
  addTitleFrame({420, 445}, {.title = "侍奉"});
  picture_ = &add<Sprite>().scaled(0.75).at(0, 80);
  add<Sprite>(uiPicture("ride", "text")).at(0, -45);
  add<InnerBox>(Box::night, Size{340, 104}).at(0, -124);
  add<Label>(20, buffText).boxed(300).anchored(0.5, 1).at(0, -76);

  auto& buy = add<Button>(ButtonLook::primary(), "侍奉").at(0, -200);
  // Moves the caption 30 to the left to make room for the price tag on the same button.
  buy.label().setPosition(buy.label().position() + Point{-30, 0});
  // MONEY is text, so it has to parse as a number.
  buy.add<PriceTag>("money", 18).at(6, 0).setPrice(std::stod(MONEY));
  buy.onTap([this] { addRideBuff(); });
}

void RideBuffPanel::reset(const Value&) {
  core().screens.close("RideRulePanel");
  const int level = RideLogic::getLevel(templates(), player().number("rideExp"));
  // Level 0 borrows the picture of level 1; without a row the former picture stays.
  if (const Row* row = templates().find("Ride", std::max(level, 1))) {
    picture_->setImage("res/ride/" + row->text("res") + ".png");
  }
}

void RideBuffPanel::addRideBuff() const {
  logPrint("addRideBuff");
  showMessage(notOpenYet);
}

}  // namespace zumel

/*
 * Draws the bounty screen from the player's record and sends its requests. BHPanel builds three
 * cells and a row of counters, then watches five fields of the record, each with its own redraw
 * method. For b_bhEl, reset passes three targets to the container, and BHCell::setData turns each
 * into a picture, two rewards and a challenge button. Taps change nothing on the screen
 * themselves: they send a request, and the display moves when a watched field does.
 */
#include "client/activity/BHPanel.h"

#include "base/Log.h"
#include "base/NumberText.h"
#include "client/activity/EventNames.h"
#include "data/Content.h"
#include "data/PathConfig.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "net/rpc/BountyHunter.h"
#include "rules/Activities.h"
#include "rules/VipLogic.h"
#include "ui/Button.h"
#include "ui/Frames.h"
#include "ui/Language.h"
#include "ui/NumberLabel.h"
#include "ui/Pictures.h"
#include "ui/UIConfig.h"

namespace zumel {

BHCell::BHCell(Core& core, const BountyTargets& targets)
    : SlotCell(core.engine), Module(core), targets_(targets) {
  add<Sprite>(uiPicture("game/bh", "back"));
  add<Button>(ButtonLook{skin("close4")}).at(105, 148).onTap([this] {
    // The slot is read at the tap, so the button acts on the target that setData stored last, not
    // on the one present when the cell was built.
    request(RPC::bhGiveUp, std::to_string(target_.slot));
  });
  picture_ = &add<Sprite>().at(0, 50);
  add<Label>(20, "金币").colored(ColorConfig::yellow).anchored(0, 0.5).at(-90, -60);
  gold_ = &add<Label>(20).anchored(1, 0.5).at(90, -60);
  add<Label>(20, "佣兵值").colored(ColorConfig::yellow).anchored(0, 0.5).at(-90, -92);
  petMoney_ = &add<Label>(20).anchored(1, 0.5).at(90, -92);
  enter_ = &add<Button>(ButtonLook::primary(), "挑战").at(0, -140);
  enter_->onTap([this] { enter(); });
}

// A slot without a target, or a target without a row, shows an empty card.
void BHCell::setData(const Record& target) {
  target_ = target;
  const Row* row = target.el.empty() ? nullptr : targets_.find(target.el);
  for (Node* node : std::initializer_list<Node*>{picture_, gold_, petMoney_, enter_}) {
    // The pointer serves as the condition: a null row hides all four nodes, a found one shows them
    // again after an empty card.
    node->setVisible(row);
  }
  if (!row) return;
  picture_->setImage("res/icon/pet/" + row->text("res") + PathConfig::iconFormat);
  const Id& color = row->text("color");
  // A colour without a rate leaves both rewards blank, while the picture and the challenge button
  // stay visible.
  if (!BountyLogic::colorRate(color)) {
    logPrint("BHCell: a target of no colour", target.el, color);
    gold_->setText("");
    petMoney_->setText("");
    return;
  }
  // The rewards depend on the level at the time of drawing; a later change of level shows only
  // when setData runs again.
  const int level = player().level();
  gold_->setText(LanguageCN::getNumberString(BountyLogic::getGold(level, color)));
  petMoney_->setText(numberText(BountyLogic::getPetMoney(level, color)));
}

void BHCell::enter() const {
  hideGuide();
  request(RPC::bhEnter, std::to_string(target_.slot));
}

BHPanel::BHPanel(Core& core)
    : Panel(core, "BHPanel", Reopen::Closes), targets_(core.content.templates) {
  addFullFrame({.title = "赏金猎人"});
  cells_ = &anchor("cellContainer",
                   add<CellContainer<BHCell>>(TileLayout(3, {780, 344}), core, targets_));
  cells_->at(-390, -160);

  count_ = &add<NumberLabel>(Digits::bounty, Align::Right).at(-250, -232);
  add<Sprite>(uiPicture("game/bh", "multi")).at(-200, -232);
  auto& gift = anchor("giftBtn", add<Button>(ButtonLook{uiPicture("game/bh", "gift")}));
  gift.at(-120, -232).onTap([this] { request(RPC::bhGet); });
  hasGet_ = &gift.add<Sprite>().at(gift.imageSize().center() + Point{0, -18});
  num_ = &add<Label>(22).anchored(0, 0.5).at(-20, -232);
  buy_ = &anchor("buyBtn", add<Button>(ButtonLook::primary(), "购买次数"));
  buy_->at(300, -232).onTap([this] { request(RPC::bhBuy); });

  watch(EventConfig::b_bhEl, [this] { reset(); });
  watch(EventConfig::bhNum, [this] { resetNum(); });
  watch(EventConfig::bhCount, [this] { resetCount(); });
  watch(EventConfig::bhHasGet, [this] { resetHasGet(); });
  watch(EventConfig::bhBuyNum, [this] { resetBuyNum(); });
  reset();
  resetNum();
  resetCount();
  resetHasGet();
  resetBuyNum();
}

void BHPanel::reset(const Value&) {
  std::vector<BountyTarget> targets;
  const Value& slots = player().get("b_bhEl");
  // Slots count from 1, as the requests send them. A slot whose el reads as empty is still pushed,
  // so the list keeps three records and the cards their places.
  for (int slot = 1; slot <= 3; ++slot) targets.push_back({slot, slots[slot]["el"].text()});
  cells_->setDataList(targets);
}

void BHPanel::resetNum() {
  num_->setText("今日还可挑战" + numberText(player().number("bhNum")) + "次");
}

void BHPanel::resetCount() { count_->setText(numberText(player().number("bhCount"))); }

void BHPanel::resetHasGet() {
  // The picture's name comes from this number, so it is held to 0 to 8: a count of 11 shows
  // picture 8, and -1 shows picture 0.
  const int got = std::clamp(player().integer("bhHasGet"), 0, 8);
  hasGet_->setImage(uiPicture("game/bh", got));
}

// Counted again only when the buys change, not when the VIP level does.
void BHPanel::resetBuyNum() {
  const double limit = VipLogic::getLevelValue(templates(), player(), "bh");
  // The button shows the buys left, not those made: with a limit of 5 and 2 bought, it shows 3.
  buy_->showNum(static_cast<int>(limit - player().number("bhBuyNum")));
}

}  // namespace zumel

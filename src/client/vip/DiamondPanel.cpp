/*
 * Shows what a claim of diamonds gives at the player's VIP level and at the next, and runs the
 * wait between claims. resetTime reads the record and settles which state holds: no valid time,
 * claimable, or counting down. While counting, tick refreshes the text each second until the wait
 * has run out, then frees the button and announces it. A tap only sends the request; the wait
 * starts again when the "diamond" field of the record changes. The nodes and the countdown must
 * exist before the first resetVip and resetTime, which is why those two end the constructor.
 */
#include "client/vip/DiamondPanel.h"

#include <fmt/format.h>

#include <cmath>

#include "base/Log.h"
#include "base/NumberText.h"
#include "client/guide/EventNames.h"
#include "client/vip/EventNames.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "net/rpc/Diamond.h"
#include "rules/VipLogic.h"
#include "ui/ClaimButton.h"
#include "ui/Frames.h"
#include "ui/Pictures.h"
#include "ui/UIConfig.h"
#include "ui/UIUtil.h"

namespace zumel {
namespace {

constexpr Size boxSize{410, 350};
constexpr double boxY = 40;

ButtonLook claimLook() { return ButtonLook::common("panelBtn18", "panelBtn16", "panelBtn17"); }

}  // namespace

DiamondPanel::DiamondPanel(Core& core) : Panel(core, "DiamondPanel", Reopen::Closes) {
  addFullFrame({.title = "澄渊钻石"}).onBack([this] { close(); });
  add<Sprite>(uiPicture("ad", "1")).at(0, 150);

  claimBtn_ =
      &add<ClaimButton>(claimLook(), Button::Stretched{{260, 60}, 24}, ClaimCaptions::same("领取"));
  claimBtn_->onTap([this] { getMoney(); });
  auto& topUp = add<NormalButton>(claimLook(), Size{260, 60}, 24, "充值VIP");
  topUp.onTap([&core] { core.screens.open("VipPanel"); });
  current_ = addBox(-215, *claimBtn_);
  next_ = addBox(215, topUp);
  wait_ = addLine({-395, boxY - 150}, ColorConfig::white, "还剩 ", ColorConfig::red, " 可以领取");
  anchor("claimBtn", *claimBtn_);

  // Made once and stopped at once, so that resetTime alone decides whether it runs.
  countdown_ = &every(1, [this] { tick(); });
  countdown_->cancel();
  watch(EventConfig::diamond, [this] { onGetMoney(); });
  watch(EventConfig::vip, [this] { resetVip(); });
  resetVip();
  resetTime();
}

void DiamondPanel::getMoney() { request(RPC::getDiamond); }

// A claim starts the wait anew.
void DiamondPanel::onGetMoney() {
  resetTime();
  core().events.dispatch(EventConfig::DiamondWait);
}

// Lays out one box centred on x and moves the given button into it. The boxes are 410 wide at -215
// and 215, which leaves a gap of 20 between them.
DiamondPanel::Box DiamondPanel::addBox(double x, Button& button) {
  add<Window>(boxSize).at(x, boxY);
  add<ScaleSprite>(skin("split"), Insets{1, 0}).sized(boxSize.width - 30, 2).at(x, boxY + 16);
  Box box{&add<Label>(22).colored(ColorConfig::orange).outlined().at(x, boxY + 35),
          addLine({x - 180, boxY - 30}, ColorConfig::white, "当前可领取奖励 ", ColorConfig::green,
                  " 钻石"),
          addLine({x - 180, boxY - 90}, ColorConfig::yellow, "几率获得 ", ColorConfig::red,
                  " 钻石奖励")};
  // The button was added before the box's window, so it needs the higher z to be drawn over it.
  button.at(x, boxY - 240).z(1);
  return box;
}

// The three labels all start at the same point, and the middle one is empty. They only fall into
// place when Line::set runs, so a line needs a set before it is shown.
DiamondPanel::Line DiamondPanel::addLine(Point start, Color color, const char* before,
                                         Color valueColor, const char* after) {
  auto& row = add<Group>().at(start);
  row.add<Label>(22, before).colored(color).anchored(0, 0.5);
  auto& value = row.add<Label>(22).colored(valueColor).anchored(0, 0.5);
  row.add<Label>(22, after).colored(color).anchored(0, 0.5);
  return {&row, &value};
}

void DiamondPanel::Line::set(std::string text) const {
  value->setText(std::move(text));
  // Stacking goes by the labels' widths, so it has to follow the new text.
  UIUtil::stackChildren(*row);
}

// Refills both boxes from the templates. At the top level there is no next one to look up, so the
// second box loses its heading and both its lines.
void DiamondPanel::resetVip() {
  const int vip = player().integer("vip");
  const auto amount = [this](int level) {
    return numberText(VipLogic::getLevelValue(templates(), "23", level));
  };
  const auto bonus = [this](int level) {
    return VipLogic::getLevelValue(templates(), "25", level);
  };

  current_.heading->setText(fmt::format("VIP {}级", vip));
  current_.amount.set(amount(vip));
  current_.chance.set(numberText(bonus(vip)));
  current_.chance.row->setVisible(bonus(vip) > 0);

  const bool top = vip >= VipLogic::topLevel;
  next_.heading->setText(top ? "" : fmt::format("VIP {}级", vip + 1));
  next_.amount.row->setVisible(!top);
  next_.chance.row->setVisible(!top);
  if (!top) {
    next_.amount.set(amount(vip + 1));
    next_.chance.set(numberText(bonus(vip + 1)));
  }
}

// The "diamond" field holds the server time from which the wait counts. With 1000 there and a
// clock at 1300, 900 - 300 leaves 600 seconds; past 1900 the result is negative.
double DiamondPanel::remaining() const {
  return waitSeconds - (static_cast<double>(core().time()) - player().number("diamond"));
}

void DiamondPanel::resetTime() {
  // Without a number there is no wait to work out: the button stays locked, the line is hidden,
  // and no event says that the diamonds are ready.
  if (!player().get("diamond").isNumber()) {
    logMissing("record field", "diamond");
    countdown_->cancel();
    claimBtn_->setState(ClaimState::NotYet);
    return wait_.row->setVisible(false);
  }
  // Exactly 0 still counts as waiting, here and in tick, and shows as "00:00".
  if (remaining() < 0) {
    countdown_->cancel();
    hideTime();
    return ready();
  }
  countdown_->restart();
  claimBtn_->setState(ClaimState::NotYet);
  // Fills in the line now, without waiting for the first tick.
  showTime();
}

void DiamondPanel::tick() {
  showTime();
  if (remaining() >= 0) return;
  // Stopping the countdown first means that the end of a wait is announced once and not on each
  // later second.
  countdown_->cancel();
  hideTime();
  ready();
}

void DiamondPanel::showTime() {
  // tick calls this before it checks for the end, so the time left can already be below zero; the
  // clamp keeps the text at "00:00".
  wait_.set(getTimeStr(std::max(remaining(), 0.0)));
  wait_.row->setVisible(true);
}

// Besides hiding the line, this unlocks the button, so call it only when the wait is over.
void DiamondPanel::hideTime() {
  wait_.row->setVisible(false);
  claimBtn_->setState(ClaimState::CanClaim);
}

void DiamondPanel::ready() { core().events.dispatch(EventConfig::DiamondReady); }

std::string DiamondPanel::getTimeStr(double remaining) {
  // Part seconds are dropped: 754.9 becomes 754 and reads "12:34". Hours are not split off, so
  // 3600 would read "60:00".
  const auto seconds = static_cast<long>(std::floor(remaining));
  return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

}  // namespace zumel

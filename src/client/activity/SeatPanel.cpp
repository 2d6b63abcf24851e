/*
 * Shows the pages of training seats and the player's own period below them. The pages come from
 * SeatLogic through refresh, while the own rows come from the player's record through resetLabel.
 * That method settles which state applies, no seat, a period over but unclaimed, or one running,
 * and for the last it starts a ticker whose tick rewrites the countdowns each second. Tapping a
 * seat or claiming only sends a request; the new state returns as seat messages or record changes.
 */
#include "client/activity/SeatPanel.h"

#include <cmath>

#include "base/Log.h"
#include "base/NumberText.h"
#include "client/activity/EventNames.h"
#include "client/core/Layers.h"
#include "engine/Label.h"
#include "engine/ScaleSprite.h"
#include "engine/Sprite.h"
#include "net/rpc/Seat.h"
#include "ui/Boxes.h"
#include "ui/ClaimButton.h"
#include "ui/Column.h"
#include "ui/Dialog.h"
#include "ui/Frames.h"
#include "ui/Pictures.h"
#include "ui/UIConfig.h"
#include "ui/ValueRows.h"

namespace zumel {
namespace {

std::string clockText(double seconds) {
  // Fractions are dropped and negative times become zero: 3725.9 seconds read 01:02:05, and -3
  // reads 00:00:00.
  const long total = std::max(0L, static_cast<long>(seconds));
  char text[32];
  std::snprintf(text, sizeof text, "%02ld:%02ld:%02ld", total / 3600, total / 60 % 60, total % 60);
  return text;
}

class SeatCell : public SlotCell, public Module {
 public:
  using Record = SeatView;
  static constexpr Size cellSize{192, 183};
  static constexpr const char* backgroundImage = "res/ui/game/seat/back.png";

  SeatCell(Core& core, const SeatLogic& seats)
      : SlotCell(core.engine), Module(core), seats_(seats) {
    grade_ = &add<Sprite>().at(0, 62);
    portrait_ = &add<Sprite>().at(0, 0);
    shield_ = &add<Sprite>(uiPicture("game/seat", "shield")).at(58, 30);
    constexpr Point namePlace{0, -66};
    add<Sprite>(skin("textBack")).at(namePlace).setScale(0.4, 1);
    name_ = &add<Label>(18).at(namePlace);
  }

  void setData(const Record& seat) {
    seat_ = seat;
    // A record without an index hides the cell, and onTap ignores it as well.
    setVisible(!seat.index.empty());
    if (seat.index.empty()) return;
    grade_->setImage(uiPicture("game/seat", seat.grade));
    // An empty seat has to hide the portrait explicitly, or the holder drawn before would stay in
    // view.
    seat.job.empty() ? portrait_->hideImage()
                     : portrait_->setImage(uiPicture("portrait", seat.job));
    name_->setText(seat.name);
    shield_->setVisible(seat.shield);
  }

  // Whether the seat may be taken is the server's to judge.
  void onTap() override {
    if (seat_.index.empty()) return;
    // Someone already training gets a message instead of a request, whichever seat was tapped.
    if (seats_.isInSeat()) return showMessage("c101");
    request(RPC::getSeat, seat_.index);
  }

 private:
  const SeatLogic& seats_;
  Record seat_;
  Sprite *grade_, *portrait_, *shield_;
  Label* name_;
};

}  // namespace

SeatPanel::SeatPanel(Core& core, SeatLogic& seats)
    : Panel(core, "SeatPanel", Reopen::Closes), seats_(seats) {
  addFullFrame({.title = "秘境修炼"});
  const Size page{768, 384};
  auto pages = pagesOf<SeatCell>(page, TileLayout(SeatLogic::maxPageCells, page), core, seats_);
  scroll_ = &anchor("scroll", add<ScrollPanel<SeatLogic::Page>>(page, pages));
  // page_ follows the page on view, so that refresh can return to it after replacing the data.
  scroll_->paged([this](int shown) { page_ = shown; }).at(0, 5);

  add<InnerBox>(Box::sunken, Size{560, 96}).at(-120, -235);
  const RowStyle style{.fontSize = 18, .caption = ColorConfig::yellow};
  constexpr Column left{{-385, -212}, 46}, right{{-120, -212}, 46};
  seat_ = &add<CaptionValue>("当前席位：", style).at(left.row(0));
  time_ = &add<CaptionValue>("修炼时间：", style).at(left.row(1));
  exp_ = &add<CaptionValue>("获得经验：", style).at(right.row(0));
  guard_ = &add<CaptionValue>("守护时间：", style).at(right.row(1));
  anchor("shieldBtn", add<Button>(ButtonLook::plain(), "购买守护")).at(240, -235).onTap([this] {
    showMessage("999");
  });
  rewardBtn_ = &anchor("rewardBtn",
                       add<ClaimButton>(ButtonLook::primary(), ClaimCaptions::same("领取奖励")));
  rewardBtn_->at(370, -235).onTap([this] { reward(); });

  ticker_ = &every(1, [this] { tick(); });
  // The ticker is created stopped; start lets it run only for an open panel with a running period.
  ticker_->cancel();
  watch(EventConfig::seatIndex, [this] { resetLabel(); });
  watch(EventConfig::seatPT, [this] { resetLabel(); });
  refresh();
  resetLabel();
}

void SeatPanel::reset(const Value&) {
  request(RPC::getSeatData);
  resetLabel();
}

void SeatPanel::refresh() {
  // Copied first, because the paged callback writes page_: if new data moved the view, the
  // player's page would otherwise be lost.
  const int page = page_;
  scroll_->setData(seats_.generateScrollDataList(true));
  scroll_->setPage(page);
}

// "0" is no seat, also after an early claim or a seat that was seized: nothing counts down then.
void SeatPanel::resetLabel() {
  const double now = static_cast<double>(core().time());
  const Value& end = player().get("seatET");
  const std::string index = player().text("seatIndex");
  const bool seated = !index.empty() && index != "0";
  if (seated && end.isNull()) logPrint("SeatPanel: a seat without seatET", index);
  // This state also resets what an earlier period left behind: the ticker stops, all four rows
  // show none and the claim is barred.
  if (!seated || end.isNull()) {
    ticker_->cancel();
    for (CaptionValue* row : {seat_, time_, exp_, guard_}) row->setValue("无");
    rewardBtn_->setState(ClaimState::NotYet);
    return;
  }
  rewardBtn_->setState(ClaimState::CanClaim);
  // The period is over but its reward still waits, so the claim stays open. The experience is
  // taken at the period's end, not at the present time, and so stops growing.
  if (end.number() < now) {
    ticker_->cancel();
    seat_->setValue("无");
    time_->setValue("无");
    exp_->setValue(seats_.getExp(end.number()));
    guard_->setValue("无");
    return;
  }
  seat_->setValue(SeatLogic::getGradeLabel(SeatLogic::getGrade(player().integer("seatIndex"))));
  start();
}

void SeatPanel::start() {
  // The record can change while the panel is closed, and that must not start the ticker that
  // onClose stopped. One already running is left alone, so repeated changes do not disturb its
  // beat.
  if (isOpen() && !ticker_->active()) ticker_->restart();
}

// The countdown runs to six hours after the start, while the period ends by seatET alone.
void SeatPanel::tick() {
  const double now = static_cast<double>(core().time());
  if (player().number("seatET") < now) return ticker_->cancel();
  // One hour after the start this is 21600 - 3600 = 18000, shown as 05:00:00. Past six hours
  // clockText holds it at zero.
  time_->setValue(clockText(periodSeconds - (now - player().number("seatST"))));
  exp_->setValue(seats_.getExp(now));
  const double guard = player().number("seatPT");
  guard_->setValue(guard < now ? "无" : clockText(guard - now));
}

void SeatPanel::reward() {
  // Claiming early gives up the seat, so a running period asks for confirmation first; a finished
  // one sends the request at once.
  if (static_cast<double>(core().time()) < player().number("seatET")) {
    core().layers.pop().add<LabelDialog>("领取奖励将离开修炼位，是否领取？",
                                         [this] { request(RPC::getSeatReward); });
  } else {
    request(RPC::getSeatReward);
  }
}

}  // namespace zumel

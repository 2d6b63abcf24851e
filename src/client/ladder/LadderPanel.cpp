/*
 * Builds the ladder screen and fills it from two main sources: the model for the place and the
 * opponents, and the player record for the tries and the daily reward. For each of these four a
 * watch or connection calls the matching setter. Level and power have none, and are read again
 * only in reset(). Buying and claiming just send requests, and leave the labels to those watches.
 */
#include "client/ladder/LadderPanel.h"

#include "client/character/PropertyManager.h"
#include "client/core/Layers.h"
#include "client/hud/LadderDialog.h"
#include "client/ladder/EventNames.h"
#include "engine/Label.h"
#include "engine/ScaleSprite.h"
#include "engine/Sprite.h"
#include "net/rpc/Ladder.h"
#include "rules/LadderTerms.h"
#include "ui/ClaimButton.h"
#include "ui/Column.h"
#include "ui/Language.h"
#include "ui/Pictures.h"
#include "ui/ScalePanel.h"
#include "ui/ValueRows.h"

namespace zumel {
namespace {

// Anything but 0, or nothing, means that today's reward has gone.
ClaimState dailyRewardState(const PlayerRecord& player) {
  const Value& state = player.get("ladderJL");
  // A text is no number, so it counts as claimed too.
  return state.isNumber() && state.number() == 0 ? ClaimState::CanClaim : ClaimState::Claimed;
}

}  // namespace

LadderPanel::LadderPanel(Core& core, LadderModel& ladder, const PropertyManager& properties)
    : Panel(core, "LadderPanel", Reopen::Refreshes, Cleanup::No),
      ladder_(ladder),
      properties_(properties) {
  auto& back = add<ScalePanel>(uiPicture("ladder", "back"), Insets{}, winSize());
  setTouchFrame(back.frameSize());
  anchor("panel", back);
  add<Button>(ButtonLook::cornerClose())
      .at(winSize().width / 2 - 45, winSize().height / 2 - 45)
      .onTap([this] { close(); });
  add<Sprite>(uiPicture("ladder", "split")).at(-250, -10);
  buildPlayer();
  buildReward();

  auto& tries = add<Group>().at(-150, 235);
  tries.add<Label>(22, "今日挑战次数").colored(ColorConfig::heading).anchored(0, 0.5);
  numLabel_ = &tries.add<Label>(22).colored(ColorConfig::green).anchored(0, 0.5).at(140, 0);
  tries.add<Label>(22, "次").colored(ColorConfig::heading).anchored(0, 0.5).at(185, 0);
  add<Button>(ButtonLook::plain(), "购买").at(330, 235).onTap([this] { onBuy(); });

  // Four cards of 170 fill the width of 680 exactly.
  cellContainer_ = &add<CellContainer<LadderCell>>(TileLayout(4, {680, 311}), core);
  anchor("cellContainer", *cellContainer_).at(-235, -160);

  watch(EventConfig::LadderRank, [this] { setRank(); });
  watch(EventConfig::ladderJL, [this] { setLadderJL(); });
  watch(EventConfig::ladderNum, [this] { setNum(); });
  keep(ladder_.opponentsChanged.connect([this](const Value::List& list) { setDataList(list); }));
  // Draws what the record and the model hold already, without waiting for an event. The place,
  // level and power are left to reset().
  setNum();
  setLadderJL();
  setDataList(ladder_.dataList());
}

void LadderPanel::buildPlayer() {
  add<Label>(22, player().text("name")).colored(ColorConfig::yellow).at(-355, 250);
  add<Sprite>(uiPicture("create", std::clamp(player().integer("job"), 1, 3), 1)).at(-355, 160);
  const RowStyle line{.caption = ColorConfig::heading};
  constexpr Column lines{{-430, 60}, 32};
  levelLabel_ = &add<CaptionValue>("等  级:", line).at(lines.row(0));
  rankLabel_ = &add<CaptionValue>("排  名:", line).at(lines.row(1));
  powerLabel_ = &add<CaptionValue>("战斗力:", line).at(lines.row(2));
}

void LadderPanel::buildReward() {
  add<Sprite>(skin("b2")).at(-355, -150);
  getInfo_ = &add<Label>(20).at(-355, -100);
  goldLabel_ = &add<Label>(20).colored(ColorConfig::yellow).at(-355, -140);
  holyLabel_ = &add<Label>(20).colored(ColorConfig::yellow).at(-355, -175);
  getButton_ = &add<ClaimButton>(ButtonLook::primary(), ClaimCaptions::same("领取奖励"));
  getButton_->at(-355, -262).onTap([this] { onGet(); });
}

void LadderPanel::reset(const Value&) {
  levelLabel_->setValue(player().number("level"));
  powerLabel_->setValue(properties_.getPower());
  // Shows the last known place at once, before the request goes out; newer data comes back through
  // LadderService and the model, which then call the setters here.
  setRank();
  request(RPC::getLadderData);
}

void LadderPanel::setRank() {
  const Value& place = ladder_.getRank();
  // The model's place starts as an empty text, so until the server has told it the labels stay as
  // they were built.
  if (place.isNull() || place.text().empty()) return;
  rankLabel_->setValue(place.text());
  const auto reward = LadderTerms::rewardOf(templates(), place.number());
  if (!reward) return;
  goldLabel_->setText(LanguageCN::getNumberString(reward->gold) + "金币");
  holyLabel_->setText(LanguageCN::getNumberString(reward->holy) + "战魂");
}

// Button, colour and text follow the same state: a ladderJL of 0 gives a claimable button and
// green text, a 1 gives a claimed button and orange text.
void LadderPanel::setLadderJL() {
  const bool open = dailyRewardState(player()) == ClaimState::CanClaim;
  getButton_->setState(dailyRewardState(player()));
  getInfo_->colored(open ? ColorConfig::green : ColorConfig::orange)
      .setText(open ? "可领取奖励" : "明日可领取");
}

void LadderPanel::setNum() { numLabel_->setText(player().text("ladderNum")); }

// Walks the cards and not the opponents; a null from getCell() ends the loop. With three
// opponents, slots 1 to 3 take opponents[0] to opponents[2], and slot 4 gets a null Value, which
// hides its card. Opponents beyond the last card are not shown.
void LadderPanel::setDataList(const Value::List& opponents) {
  for (int slot = 1; LadderCell* card = cellContainer_->getCell(slot); ++slot) {
    card->setData(slot <= std::ssize(opponents) ? opponents[slot - 1] : Value());
  }
}

void LadderPanel::onBuy() {
  // Nothing is requested here: the dialog is given the purchase as a call-back.
  core().layers.pop().add<LadderDialog>(core(), [this] { request(RPC::ladderBuy); });
}

void LadderPanel::onGet() {
  // The record is read again at the tap, so a reward that has gone meanwhile brings a message and
  // no request.
  if (dailyRewardState(player()) != ClaimState::CanClaim) return showMessage("c5");
  request(RPC::getLadderJL);
}

}  // namespace zumel

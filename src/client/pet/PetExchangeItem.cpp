/*
 * Shows one kind of draw with its price and its free draws, in one of two ways. A kind with a
 * daily allowance shows the count from the record; one without counts down to its next free draw.
 * setData chooses between them and is run again when `b_petExchange` changes, while tick rewrites
 * only the countdown.
 */
#include "client/pet/PetExchangeItem.h"

#include <fmt/format.h>
#include <cmath>

#include "base/Clock.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "ui/Button.h"
#include "ui/Pictures.h"
#include "ui/ValueRows.h"

namespace zumel {
namespace {

// Only a caption: the wait itself comes from PetDraws::superWait.
constexpr const char* superFreeText = "每3天可免费召唤1次";
constexpr double secondsPerDay = 24 * 60 * 60;

}  // namespace

PetExchangeItem::PetExchangeItem(Core& core, int index, std::function<void()> callback)
    : NodeOf(core.engine),
      Module(core),
      draw_(PetDraws::kinds.at(index - 1)),
      countdown_(every(1, [this] { tick(); })) {
  add<Sprite>(uiPicture("pet", "exchange", index)).scaled(0.9).at(0, 20);
  label_ = &add<Label>(20).colored(ColorConfig::heading).outlined().at(0, -58);
  times_ = &add<Label>(20).colored(ColorConfig::green).at(0, -86);
  money_ = &add<PriceTag>("money").at(-30, -114);
  exchangeBtn_ = &add<Button>(ButtonLook::primary(), "招募").at(0, -188);
  exchangeBtn_->onTap(std::move(callback));
  watch(EventConfig::b_petExchange, [this] { setData(); });
  setData();
}

void PetExchangeItem::setData() {
  // Stopped before the choice, so that the ticker cannot write over the label of a card that has
  // nothing to wait for.
  countdown_.cancel();
  money_->setPrice(draw_.diamonds);
  if (draw_.freePerDay == 0) {
    times_->setText("");
    if (PetDraws::superWait(player(), core().clock.seconds()) > 0) {
      exchangeBtn_->showNum(0);
      // Fills the label at once, whenever the ticker's first beat may come.
      tick();
      countdown_.restart();
    } else {
      showSuperFree();
    }
    return;
  }
  const int left = player().get("b_petExchange")[draw_.kind].integer();
  times_->setText(fmt::format("({}/{})", left, draw_.freePerDay));
  label_->setText(fmt::format("今日可免费召唤{}次", left));
  // The button carries the same number as the text: 2 left of 5 gives "(2/5)" and a 2 on the
  // button.
  exchangeBtn_->showNum(left);
}

void PetExchangeItem::tick() {
  // The time left is worked out from the clock at each beat, not counted down, so a late beat
  // causes no drift.
  const double left = PetDraws::superWait(player(), core().clock.seconds());
  if (left > 0) return label_->setText(getTime(left) + "后免费");
  countdown_.cancel();
  showSuperFree();
}

void PetExchangeItem::showSuperFree() {
  label_->setText(superFreeText);
  exchangeBtn_->showNum(1);
}

// 90061 seconds give 1 day; the 3661 beyond it give 1 hour; 1501 whole minutes leave 1 after % 60,
// and 1 second remains: "1天01:01:01". Fractions are dropped, so the last half second reads
// "00:00:00".
std::string PetExchangeItem::getTime(double seconds) {
  const auto days = static_cast<long>(std::floor(seconds / secondsPerDay));
  const auto hours = static_cast<long>(std::floor(std::fmod(seconds, secondsPerDay) / 3600));
  const auto minutes = static_cast<long>(std::floor(seconds / 60)) % 60;
  const auto rest = static_cast<long>(std::floor(std::fmod(seconds, 60)));
  const std::string clock = fmt::format("{:02}:{:02}:{:02}", hours, minutes, rest);
  return days > 0 ? fmt::format("{}天{}", days, clock) : clock;
}

}  // namespace zumel

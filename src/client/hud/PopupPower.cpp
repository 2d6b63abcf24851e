/*
 * Shows a power change as a running number. An event calls update, which sets target and stride
 * and starts the ticker if it is idle; tick then moves the number, and after its last tick takes
 * the counter off the layer. The counter itself is kept for the next change, as is the shown value
 * from which that will count.
 */
#include "client/hud/PopupPower.h"

#include <algorithm>
#include <cmath>

#include "base/NumberText.h"
#include "client/character/EventNames.h"
#include "client/core/Layers.h"
#include "data/PathConfig.h"
#include "engine/Engine.h"
#include "engine/Scheduler.h"
#include "engine/Sprite.h"
#include "ui/Clearance.h"
#include "ui/NumberLabel.h"
#include "ui/PopupTip.h"

namespace zumel {
namespace {

constexpr double tickSeconds = 1.0 / 30;
constexpr double ticksToCount = 15;
constexpr int ticksShown = 60;

}  // namespace

PopupPower::PopupPower(Core& core, std::function<int()> currentPower)
    : Module(core),
      counter_(core.mainView->make<Notice>()),
      picture_(counter_->add<Sprite>("res/icon/power/power" + PathConfig::iconFormat)),
      label_(picture_.add<NumberLabel>(Digits::power).at(30, 50)) {
  for (const EventConfig::Name event : {EventConfig::PropChange, EventConfig::PetPropChange}) {
    watch(event, [this, currentPower] { update(currentPower()); });
  }
}

void PopupPower::update(int power) {
  // The target counts too: the power may be back at the shown value before the count has moved.
  if (power == shown_ && power == target_) return;
  target_ = power;
  // From 100 to 250 the stride is 10, for 15 ticks. From 100 to 107 it rounds down to 0 and
  // becomes 1, for 7 ticks. Falling values round away from zero, so they never need more than 15.
  stride_ = toInt(std::floor((static_cast<double>(target_) - shown_) / ticksToCount));
  if (stride_ == 0) stride_ = 1;
  // A change during the count restarts the full showing time, on the same ticker.
  ticks_ = 0;
  label_.setText(std::to_string(shown_));
  if (!ticker_.active()) {
    ticker_ = core().engine.scheduler().every(tickSeconds, [this] { tick(); });
    core().layers.pop().addChild(counter_);
  }
  place();
}

void PopupPower::place() {
  // Worked out again at each tick, because the notices around the counter may come and go. Tips
  // are left out and may overlap it.
  auto avoid = screenHeaders(core().panels);
  for (const Placed& notice : notices(core().layers.pop(), counter_.get())) {
    if (!dynamic_cast<const PopupTip*>(notice.node)) avoid.push_back(notice.box);
  }
  const double x = winSize().width / 2;
  counter_->setPosition({x, clearHeight(x, 170, picture_.size(), avoid, winSize())});
}

void PopupPower::tick() {
  const double rest = static_cast<double>(target_) - shown_;
  // The last step is cut to what is left, so the number stops exactly on the target and then
  // stands there.
  shown_ += toInt(stride_ > 0 ? std::min<double>(stride_, rest) : std::max<double>(stride_, rest));
  label_.setText(std::to_string(shown_));
  place();
  // 60 ticks of 1/30 second make two seconds, counting included. The slowest count, a rise of 29
  // at stride 1, takes 29 of them.
  if (++ticks_ < ticksShown) return;
  ticker_.cancel();
  counter_->removeFromParent();
}

}  // namespace zumel

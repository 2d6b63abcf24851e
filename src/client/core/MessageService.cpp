#include "client/core/MessageService.h"

#include <algorithm>
#include <iterator>

#include "base/Log.h"
#include "client/core/MessageTexts.h"
#include "engine/Action.h"
#include "engine/Engine.h"
#include "engine/Scheduler.h"
#include "ui/Clearance.h"
#include "ui/PopupTip.h"

namespace zumel {

void MessageService::onMessage(const Key& id) {
  logPrint("MessageService.onMessage", id.id());
  const auto found = messageTexts().find(id.id());
  if (found == messageTexts().end()) return logMissing("message", id.id());
  showMessage(std::string(found->second));
}

void MessageService::showMessage(std::string text) {
  // The same notice twice in a row says nothing new.
  const std::string& last = waiting_.empty() ? lastShown_ : waiting_.back();
  if (gap_.active() && text == last) return;
  waiting_.push_back(std::move(text));
  if (!gap_.active()) showNext();
}

void MessageService::showNext() {
  if (waiting_.empty()) return;
  lastShown_ = std::move(waiting_.front());
  waiting_.pop_front();
  popLayer_.add<PopupTip>(lastShown_);
  placeToasts();
  gap_ = popLayer_.engine().scheduler().after(gapSeconds, [this] { showNext(); });
}

void MessageService::placeToasts() {
  constexpr double lift = 56, liftSeconds = 0.2;
  const Size window = popLayer_.engine().winSize();
  std::vector<Rect> avoid = panels_ ? screenHeaders(*panels_) : std::vector<Rect>{};
  if (layer_) std::ranges::copy(keptClear(*layer_), std::back_inserter(avoid));
  std::vector<PopupTip*> toasts;
  for (const Placed& notice : notices(popLayer_)) {
    if (auto* toast = dynamic_cast<PopupTip*>(notice.node)) {
      toasts.push_back(toast);
    } else {
      avoid.push_back(notice.box);
    }
  }
  // From the newest, which takes the toasts' own place, up.
  double wanted = window.height - 150;
  for (auto toast = toasts.rbegin(); toast != toasts.rend(); ++toast) {
    const Size size = stageBounds(**toast).size();
    const double x = window.width / 2;
    if (toast == toasts.rbegin()) {
      wanted = clearHeight(x, wanted, size, avoid, window);
      (*toast)->setPosition({x, wanted});
    } else {
      // An older one only moves up; with no room left above, the oldest go early.
      const auto y = clearHeightAbove(x, wanted, size, avoid, window);
      if (!y) {
        (*toast)->removeFromParent();
        continue;
      }
      wanted = *y;
      (*toast)->run(moveTo(liftSeconds, {x, wanted}));
    }
    const double y = wanted;
    avoid.emplace_back(x - size.width / 2, y - size.height / 2, size.width, size.height);
    wanted = y + lift;
  }
}

}  // namespace zumel

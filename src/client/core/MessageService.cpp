#include "client/core/MessageService.h"

#include "base/Log.h"
#include "client/core/MessageTexts.h"
#include "engine/Action.h"
#include "engine/Engine.h"
#include "engine/Scheduler.h"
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
  constexpr double lift = 56, liftSeconds = 0.2;
  if (waiting_.empty()) return;
  for (const auto& child : popLayer_.children()) {
    if (dynamic_cast<PopupTip*>(child.get())) child->run(moveBy(liftSeconds, {0, lift}));
  }
  const Size window = popLayer_.engine().winSize();
  lastShown_ = std::move(waiting_.front());
  waiting_.pop_front();
  popLayer_.add<PopupTip>(lastShown_).at(window.width / 2, window.height - 150);
  gap_ = popLayer_.engine().scheduler().after(gapSeconds, [this] { showNext(); });
}

}  // namespace zumel

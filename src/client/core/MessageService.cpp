/*
 * Finds a notice's text by its id and shows it as a toast, placed by the window's size at that
 * moment.
 */
#include "client/core/MessageService.h"

#include "base/Log.h"
#include "client/core/MessageTexts.h"
#include "engine/Engine.h"
#include "ui/PopupTip.h"

namespace zumel {

void MessageService::onMessage(const Key& id) {
  logPrint("MessageService.onMessage", id.id());
  const auto found = messageTexts().find(id.id());
  if (found == messageTexts().end()) return logMissing("message", id.id());
  showMessage(std::string(found->second));
}

void MessageService::showMessage(std::string text) {
  // In a window of 1000 by 600 the toast stands at (500, 450), as heights count from the bottom.
  const Size window = popLayer_.engine().winSize();
  popLayer_.add<PopupTip>(std::move(text)).at(window.width / 2, window.height - belowTheTop);
}

}  // namespace zumel

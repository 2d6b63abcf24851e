/*
 * Puts a text over a strip and starts fading at once; removal waits until the three seconds are
 * over.
 */
#include "ui/PopupTip.h"

#include "engine/Label.h"
#include "ui/ScaleMenu.h"
#include "ui/UIConfig.h"

namespace zumel {

PopupTip::PopupTip(Engine& engine, std::string text) : NodeOf(engine) {
  add<ScaleMenu>(skin("t"), Insets{110, 10}, Size{700, 0});
  add<Label>(24, std::move(text));
  run(sequence({fadeTo(3, 0), removeSelf()}));
}

}  // namespace zumel

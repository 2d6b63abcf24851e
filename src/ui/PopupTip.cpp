#include "ui/PopupTip.h"

#include "engine/Label.h"
#include "engine/ScaleSprite.h"
#include "ui/UIConfig.h"

namespace zumel {

PopupTip::PopupTip(Engine& engine, std::string text) : NodeOf(engine) {
  // A frame that takes no touches: a toast must not hold off taps on what it passes over.
  add<ScaleSprite>(skin("t"), Insets{110, 10}).setWidth(700);
  add<Label>(24, std::move(text));
  run(sequence({fadeTo(3, 0), removeSelf()}));
}

}  // namespace zumel

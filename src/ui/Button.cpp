#include "ui/Button.h"

#include "engine/BitmapLabel.h"
#include "engine/Label.h"

namespace zumel {

ButtonLook ButtonLook::common(std::string_view normal, std::string_view pressed,
                              std::string_view disabled) {
  return {skin(normal), pressed.empty() ? "" : skin(pressed),
          disabled.empty() ? "" : skin(disabled)};
}

Button::Button(Engine& engine, const ButtonLook& look, std::string caption)
    : NodeOf(engine),
      item_(add<MenuItem>(look.normal, look.pressed, look.disabled)),
      label_(look.font ? static_cast<Text&>(add<BitmapLabel>(look.font)) : add<Label>(20)) {
  setLabel(std::move(caption));
}

Button& Button::onTap(std::function<void()> handler) {
  item_.onTap(std::move(handler));
  return *this;
}

}  // namespace zumel

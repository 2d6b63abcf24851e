/*
 * Builds a button from a menu item, which takes the taps, and a label for the caption. The item
 * either gets its three pictures directly or is a ScaleItem, which swaps the image of a single
 * nine-slice sprite as its state changes. Taps, enabling and measuring are passed on to the item,
 * so the button keeps no such state itself.
 */
#include "ui/Button.h"

#include "engine/BitmapLabel.h"
#include "engine/Label.h"
#include "engine/ScaleSprite.h"

namespace zumel {
namespace {

class ScaleItem : public MenuItem {
 public:
  ScaleItem(Engine& engine, const ButtonLook& look, Size size)
      : MenuItem(engine),
        look_(look),
        sprite_(add<ScaleSprite>(look.normal, UIConfig::panelPadding).at(size.center())) {
    sprite_.setSize(size);
    Node::setSize(size);
  }

 private:
  void showState(State state) override {
    // A look without a picture for the state falls back to the normal one: accept() names no
    // disabled picture, so its disabled button looks as it does at rest.
    const std::string& picture = state == State::Pressed ? look_.pressed : look_.disabled;
    sprite_.setImage(state == State::Normal || picture.empty() ? look_.normal : picture);
  }

  ButtonLook look_;
  ScaleSprite& sprite_;
};

}  // namespace

ButtonLook ButtonLook::common(std::string_view normal, std::string_view pressed,
                              std::string_view disabled) {
  // An empty name must stay empty and not go through skin(), because showState tells by it that a
  // picture is lacking.
  return {skin(normal), pressed.empty() ? "" : skin(pressed),
          disabled.empty() ? "" : skin(disabled)};
}

Button::Button(Engine& engine, const ButtonLook& look, std::string caption)
    : NodeOf(engine),
      Attention(static_cast<Node&>(*this)),
      item_(add<MenuItem>(look.normal, look.pressed, look.disabled)),
      label_(look.font ? static_cast<Text&>(add<BitmapLabel>(look.font)) : add<Label>(20)),
      closes_(look.closes) {
  setLabel(std::move(caption));
}

Button::Button(Engine& engine, const ButtonLook& look, Stretched stretched, std::string caption)
    : Button(engine, share(new ScaleItem(engine, look, stretched.size)), stretched.fontSize) {
  setLabel(std::move(caption));
}

Button::Button(Engine& engine, std::shared_ptr<MenuItem> item, int fontSize)
    : NodeOf(engine),
      Attention(static_cast<Node&>(*this)),
      item_(static_cast<MenuItem&>(addChild(std::move(item)))),
      label_(add<Label>(fontSize)) {}

Button& Button::onTap(std::function<void()> handler) {
  item_.onTap(std::move(handler));
  return *this;
}

void Button::press() { item_.press(); }

// Ten units in from the item's upper left corner, measured from its centre: an item of 120 by 50
// gives {-50, 15}.
Point Button::badgePosition() const { return {10 - item_.width() / 2, item_.height() / 2 - 10}; }

NormalButton::NormalButton(Engine& engine, const ButtonLook& look, Size size, int fontSize,
                           std::string caption)
    : NodeOf(engine, look, Stretched{size, fontSize}, std::move(caption)) {}

}  // namespace zumel

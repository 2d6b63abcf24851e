// A picture button with a caption. Its position is its centre, and its children stand around that.
#pragma once

#include "engine/MenuItem.h"
#include "engine/Text.h"
#include "ui/Attention.h"
#include "ui/UIConfig.h"

namespace zumel {

struct ButtonLook {
  std::string normal, pressed, disabled;  // The normal picture stands in for one that is "".
  const char* font = Font::text;          // Null for the system font.
  bool closes = false;                    // Closes what it stands on: the Escape key presses it.

  // From the names of pictures of the common skin.
  static ButtonLook common(std::string_view normal, std::string_view pressed = "",
                           std::string_view disabled = "");

  static ButtonLook plain() { return common("panelBtn01", "panelBtn02", "panelBtn03"); }
  static ButtonLook primary() { return common("panelBtn04", "panelBtn05", "panelBtn06"); }
  static ButtonLook confirm() {
    return common("panelBtn04_new", "panelBtn05_new", "panelBtn06_new");
  }
  static ButtonLook accept() { return common("panelBtn07", "panelBtn08"); }
  static ButtonLook close() { return common("close3", "close4").closing(); }
  static ButtonLook cornerClose() { return common("close1", "close2").closing(); }

  ButtonLook closing() const {
    ButtonLook look = *this;
    look.closes = true;
    return look;
  }
};

class Button : public NodeOf<Button>, public Attention {
 public:
  // A button of any size, whose pictures are nine-slice, with its caption in the system font.
  struct Stretched {
    Size size;
    int fontSize = 20;
  };

  Button(Engine& engine, const ButtonLook& look, std::string caption = "");
  Button(Engine& engine, const ButtonLook& look, Stretched stretched, std::string caption = "");

  Button& onTap(std::function<void()> handler);
  void setLabel(std::string caption) { label_.setText(std::move(caption)); }
  // A disabled button neither acts nor stops touches.
  void setEnabled(bool enabled) { item_.setEnabled(enabled); }
  bool enabled() const { return item_.enabled(); }
  bool closes() const { return closes_; }
  // Acts as a tap would.
  void press();

  Size imageSize() const { return item_.size(); }
  Text& label() const { return label_; }

 protected:
  Button(Engine& engine, std::shared_ptr<MenuItem> item, int fontSize);

 private:
  Point badgePosition() const override;

  MenuItem& item_;
  Text& label_;
  bool closes_ = false;
};

// A button of any size: its pictures are nine-slice, and its caption is in the system font.
class NormalButton : public NodeOf<NormalButton, Button> {
 public:
  NormalButton(Engine& engine, const ButtonLook& look, Size size, int fontSize,
               std::string caption = "");
};

}  // namespace zumel

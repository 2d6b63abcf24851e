// A picture button with a caption. Its position is its centre, and its children stand around that.
#pragma once

#include "engine/MenuItem.h"
#include "engine/Text.h"
#include "ui/UIConfig.h"

namespace zumel {

struct ButtonLook {
  std::string normal, pressed, disabled;  // The normal picture stands in for one that is "".
  const char* font = Font::text;          // Null for the system font.

  // From the names of pictures of the common skin.
  static ButtonLook common(std::string_view normal, std::string_view pressed = "",
                           std::string_view disabled = "");
};

class Button : public NodeOf<Button> {
 public:
  Button(Engine& engine, const ButtonLook& look, std::string caption = "");

  Button& onTap(std::function<void()> handler);
  void setLabel(std::string caption) { label_.setText(std::move(caption)); }
  // A disabled button neither acts nor stops touches.
  void setEnabled(bool enabled) { item_.setEnabled(enabled); }
  bool enabled() const { return item_.enabled(); }

  Size imageSize() const { return item_.size(); }
  Text& label() const { return label_; }

 private:
  MenuItem& item_;
  Text& label_;
};

}  // namespace zumel

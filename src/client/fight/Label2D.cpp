/*
 * Keeps the text's right end fixed and shrinks each changed text from double size.
 */
#include "client/fight/Label2D.h"

namespace zumel {

void Label2D::setText(std::string newText) {
  if (newText == text()) return;
  spell(std::move(newText));
  setPosition({end_.x - textWidth(), end_.y});
  stopAllActions();
  setScale(2);
  run(scaleTo(0.05, 1));
}

}  // namespace zumel

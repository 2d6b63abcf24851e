/*
 * Sets out a comparison around an arrow: the left text starts at `-halfWidth`, the caption at 28,
 * and the value directly after the caption.
 */
#include "client/growth/ChangeRow.h"

#include "engine/Sprite.h"
#include "ui/Pictures.h"

namespace zumel {

ChangeRow::ChangeRow(Engine& engine, double halfWidth, int fontSize)
    : NodeOf(engine),
      left_(add<Label>(fontSize).anchored(0, 0.5).at(-halfWidth, 0)),
      caption_(add<Label>(fontSize).anchored(0, 0.5).at(28, 0)),
      value_(add<Label>(fontSize).anchored(0, 0.5)) {
  add<Sprite>(uiPicture("char", "arrow")).at(4, 0);
}

void ChangeRow::set(std::string left, std::string caption, std::string value, Color valueColor) {
  left_.setText(std::move(left));
  caption_.setText(std::move(caption));
  value_.setText(std::move(value));
  // This needs the caption's new text, since its width decides the place: 28 plus a width of 90
  // gives 118.
  value_.colored(valueColor).at(caption_.position().x + caption_.width(), 0);
}

}  // namespace zumel

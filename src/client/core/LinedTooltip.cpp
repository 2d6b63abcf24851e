/*
 * Stacks a tooltip's content downwards: each piece is placed at filledHeight_, the height used so
 * far, which then grows by what the piece took. Call begin() first, then the add methods in the
 * order of display, then finish() or layOut(), which fits the frame to the sum and spreads the
 * visible buttons along its bottom.
 */
#include "client/core/LinedTooltip.h"

#include <algorithm>

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "ui/Button.h"
#include "ui/Pictures.h"

namespace zumel {
namespace {

constexpr double headHeight = 94;
constexpr double buttonRowHeight = 66;
constexpr Size buttonSize{136, 50};
// Buttons spread over nearly the whole frame, and shrink when they would touch.
constexpr double buttonSpan = LinedTooltip::frameWidth - 24;

}  // namespace

LinedTooltip::LinedTooltip(Core& core, std::string name)
    : TooltipFrame(core, std::move(name)),
      icon_(top().add<Sprite>().at(-textWidth / 2 + 31, -56)),
      title_(top().add<Label>(26).anchored(0, 0.5).at(-textWidth / 2 + 76, -56)),
      headNote_(top().add<Label>(22).anchored(1, 0.5).at(textWidth / 2, -56)),
      lines_(top().add<Group>()) {}

void LinedTooltip::begin(const std::string& icon, std::string title, Color color) {
  icon_.setImage(icon);
  title_.colored(color).setText(std::move(title));
  // Not every filling sets a head note, so the one from the last showing is wiped.
  headNote_.setText("");
  lines_.removeAllChildren();
  // The first 94 units belong to the icon and the title; lines start below them.
  filledHeight_ = headHeight;
}

void LinedTooltip::finish() {
  layOut();
  open();
}

void LinedTooltip::setTitle(std::string title) { title_.setText(std::move(title)); }

void LinedTooltip::setHeadNote(std::string text, Color color) {
  headNote_.colored(color).setText(std::move(text));
}

void LinedTooltip::addDivider() {
  lines_.add<Sprite>(uiPicture("item", "divider")).at(0, -filledHeight_ - 7);
  filledHeight_ += 16;
}

void LinedTooltip::addHeading(std::string text) {
  addDivider();
  addLine(std::move(text), ColorConfig::yellow);
}

void LinedTooltip::addLine(std::string text, Color color) {
  auto& line = lines_.add<Label>(20, std::move(text)).boxed(textWidth).colored(color);
  line.anchored(0.5, 1).at(0, -filledHeight_);
  // The height is read after boxing, so that wrapped text counts with all its lines.
  filledHeight_ += line.height() + 4;
}

Label& LinedTooltip::addPair(std::string caption, std::string value, Color color) {
  auto& left = lines_.add<Label>(20, std::move(caption)).colored(color);
  left.anchored(0, 1).at(-textWidth / 2, -filledHeight_);
  auto& right = lines_.add<Label>(20, std::move(value)).colored(color);
  right.anchored(1, 1).at(textWidth / 2, -filledHeight_);
  // Only the caption's height moves the next line down, so the value has to fit beside it.
  filledHeight_ += left.height() + 4;
  return right;
}

Button& LinedTooltip::addButton(std::string caption, std::function<void()> handler) {
  Button& button = add<NormalButton>(ButtonLook::primary(), buttonSize, 22, std::move(caption));
  // Stored before the name is built, so that the count starts at "btn1".
  buttons_.push_back(&button);
  return anchor("btn" + std::to_string(buttons_.size()), button).onTap(std::move(handler));
}

void LinedTooltip::layOut() {
  const auto visible = std::ranges::count_if(buttons_, &Node::visible);
  // With 200 filled, the frame is 200 + 66 + 22 = 288 high with a visible button and 222 without.
  const double frameHeight = filledHeight_ + (visible > 0 ? buttonRowHeight : 0) + 22;
  setFrameHeight(frameHeight);

  // Each visible button gets an equal share of the span less a gap of 8, and is shrunk to fit it
  // but never enlarged.
  const double scale =
      visible > 0 ? std::min(1.0, (buttonSpan / visible - 8) / buttonSize.width) : 1;
  // Counts in half steps to hit the middle of each share: two visible buttons stand at -0.25 and
  // +0.25 of the span. Hidden ones take no share.
  double place = 0.5;
  for (Button* button : buttons_) {
    if (!button->visible()) continue;
    button->scaled(scale).at(buttonSpan * (place++ / visible - 0.5), 50 - frameHeight / 2);
  }
}

}  // namespace zumel

/*
 * Keeps a strip of toggle buttons of which one shows as selected. A tap flips the tapped button
 * and then runs select(), which asks the guard and has setCurrent() set the state of every tab
 * anew. The strip's own handler runs last, so it already sees the new current().
 */
#include "ui/TabStrip.h"

#include "engine/BitmapLabel.h"
#include "engine/Label.h"
#include "engine/Sprite.h"

namespace zumel {

ToggleButton::ToggleButton(Engine& engine, const ButtonLook& look, std::string caption)
    : NodeOf(engine),
      Attention(static_cast<Node&>(*this)),
      look_(look),
      sprite_(add<Sprite>(look.normal)),
      label_(look.font ? static_cast<Text&>(add<BitmapLabel>(look.font)) : add<Label>(18)) {
  Node::setSize(sprite_.size());
  sprite_.at(size().center());
  label_.setPosition(size().center());
  label_.setText(std::move(caption));
}

void ToggleButton::setSelected(bool selected) {
  selected_ = selected;
  sprite_.setImage(selected ? look_.pressed : look_.normal);
}

void ToggleButton::activate() {
  setSelected(!selected_);
  MenuItem::activate();
}

TabStrip::TabStrip(Engine& engine, const Labels& labels, Point step, const ButtonLook& look)
    : NodeOf(engine) {
  for (int number = 0; const std::string& label : labels) {
    // The post-increment puts the first tab at step * 0, while the lambda below copies the raised
    // number, 1: positions count from 0 and tabs from 1.
    tabs_.push_back(&add<ToggleButton>(look, label).at(step * number++));
    tabs_.back()->onTap([this, number] { select(number); });
  }
  setCurrent(1);
}

TabStrip& TabStrip::onSelect(std::function<void(int)> handler) {
  handler_ = std::move(handler);
  return *this;
}

TabStrip& TabStrip::allow(std::function<bool(int)> guard) {
  guard_ = std::move(guard);
  return *this;
}

void TabStrip::select(int tab) {
  const bool allowed = !guard_ || guard_(tab);
  // A refused tap has flipped its button already, so the old tab is set again to undo that.
  setCurrent(allowed ? tab : current_);
  if (allowed && handler_) handler_(tab);
}

void TabStrip::setCurrent(int tab) {
  current_ = tab;
  for (int number = 0; ToggleButton * toggle : tabs_) toggle->setSelected(++number == tab);
}

}  // namespace zumel

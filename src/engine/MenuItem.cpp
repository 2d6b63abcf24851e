/*
 * Turns touches into the states and the action of a tappable item. onTouch() follows one finger at
 * a time, setState() passes each change of state to showState(), which swaps the picture if there
 * are any, and activate() runs the handler.
 */
#include "engine/MenuItem.h"

#include <array>

#include "engine/Engine.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"

namespace zumel {

MenuItem::MenuItem(Engine& engine) : NodeOf(engine) { enableTouch(menuPriority); }

MenuItem::MenuItem(Engine& engine, const std::string& normal, const std::string& pressed,
                   const std::string& disabled)
    : MenuItem(engine) {
  auto& sprite = add<Sprite>(normal).z(-1);
  Node::setSize(sprite.size());
  sprite.at(size().center());

  // In the order of State, whose value is the index below.
  std::array pictures{normal, pressed, disabled};
  for (std::string& picture : pictures) {
    if (picture.empty()) picture = normal;
    engine.textures().get(picture);  // A missing picture should show now, not under a finger.
  }
  // The sprite is held by reference, so it must stay a child as long as the item changes state.
  showPicture_ = [&sprite, pictures](State state) {
    sprite.setImage(pictures[static_cast<size_t>(state)]);
  };
}

MenuItem& MenuItem::onTap(std::function<void()> handler) {
  handler_ = std::move(handler);
  return *this;
}

void MenuItem::setEnabled(bool enable) {
  if (enable != enabled()) setState(enable ? State::Normal : State::Disabled);
}

void MenuItem::showState(State state) {
  if (showPicture_) showPicture_(state);
}

void MenuItem::activate() {
  // A copy, since a handler may replace itself.
  if (const auto handler = handler_) handler();
}

void MenuItem::setState(State state) {
  if (state == state_) return;
  state_ = state;
  showState(state);
}

bool MenuItem::onTouch(const Touch& touch) {
  const bool inside = enabled() && contains(touch.location);
  if (touch.phase == Touch::Phase::Began && inside && !finger_) finger_ = touch.finger;
  // A second finger is stopped here like the first, but does nothing.
  if (finger_ != touch.finger) return inside;

  const bool lifted = touch.phase == Touch::Phase::Ended || touch.phase == Touch::Phase::Cancelled;
  if (lifted) finger_.reset();
  // Before the handler runs, so that an item which it disables stays disabled. One disabled during
  // the touch keeps that state and does not act.
  if (enabled()) setState(inside && !lifted ? State::Pressed : State::Normal);
  if (touch.phase == Touch::Phase::Ended && inside) activate();
  return true;
}

}  // namespace zumel

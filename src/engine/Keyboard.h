// Typing: who receives it, the input method, and the clipboard.
#pragma once

#include <string>
#include <string_view>

#include "engine/Geometry.h"

namespace zumel {

class Display;

enum class EditKey { Backspace, Delete, Left, Right, Home, End, Enter, Tab, SelectAll };

class KeyboardTarget {
 public:
  virtual void insertText(std::string_view text) = 0;
  // What the input method is composing; "" when that ends.
  virtual void setComposition(std::string_view text) = 0;
  virtual void press(EditKey key) = 0;
  // False once nobody can type into it any more, such as a field whose screen has closed.
  virtual bool takesKeys() const { return true; }

 protected:
  ~KeyboardTarget() = default;
};

class Keyboard {
 public:
  explicit Keyboard(const Display& display) : display_(display) {}

  // The input method shows its candidates beside `area`, which is on the stage.
  void attach(KeyboardTarget& target, const Rect& area);
  // Does nothing unless this target has the keyboard.
  void detach(const KeyboardTarget& target);
  KeyboardTarget* target() const { return target_; }
  // A target that takes no keys any more would hold them from the game for good.
  void letGoOfStale() {
    if (target_ && !target_->takesKeys()) detach(*target_);
  }

  void paste();

 private:
  const Display& display_;
  KeyboardTarget* target_ = nullptr;
};

}  // namespace zumel

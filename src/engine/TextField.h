// One line of text that the player edits. It draws no background and takes no touches: its owner
// puts something to tap under it and calls focus().
#pragma once

#include "engine/Keyboard.h"
#include "engine/Label.h"

namespace zumel {

class TextField : public NodeOf<TextField>, private KeyboardTarget {
 public:
  // Text that is wider than the field scrolls to keep the cursor in sight.
  TextField(Engine& engine, int fontSize, double width, Align align = Align::Center);
  ~TextField() override;

  TextField& placeholder(std::string text);
  TextField& masked();
  TextField& maxLength(size_t characters);
  TextField& onEnter(std::function<void()> handler);
  TextField& onTab(std::function<void()> handler);

  std::string text() const;
  void setText(std::string_view text);

  void focus();
  void blur();
  bool focused() const;

 private:
  void insertText(std::string_view text) override;
  void setComposition(std::string_view text) override;
  void press(EditKey key) override;
  bool takesKeys() const override { return shown(); }

  void insert(std::string_view text);
  void refresh();
  void draw(Canvas& canvas, const Paint& paint) const override;

  Label& label_;
  Align align_;
  std::u32string characters_, composition_;
  size_t cursor_ = 0;
  bool allSelected_ = false;  // What is typed next replaces it.
  size_t maxLength_ = 256;
  std::string placeholder_;
  bool masked_ = false;
  double cursorX_ = 0;
  bool cursorLit_ = true;
  std::function<void()> onEnter_, onTab_;
};

}  // namespace zumel

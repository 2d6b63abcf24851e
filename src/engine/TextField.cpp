/*
 * Edits a line of text and shows it in a child label. `characters_` holds one element per code
 * point, so the cursor never falls inside a UTF-8 sequence; the input method's unfinished
 * `composition_` is kept apart and only shown. After focus() has attached the field, input arrives
 * through insertText(), setComposition() and press(). refresh() rebuilds the label from both
 * strings and works out the cursor's place, which draw() uses.
 */
#include "engine/TextField.h"

#include <algorithm>
#include <utility>

#include "base/Utf8.h"
#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/SystemFont.h"

namespace zumel {
namespace {

constexpr double cursorWidth = 2;
constexpr double blinkSeconds = 0.5;

}  // namespace

TextField::TextField(Engine& engine, int fontSize, double width, Align align)
    : NodeOf(engine), label_(add<Label>(fontSize).anchored(0, 0)), align_(align) {
  Node::setSize({width, engine.font().lineHeight(fontSize)});
  setClipping(true);
  refresh();
}

// The keyboard refers to its target by address, so it has to let go before the field is gone.
TextField::~TextField() { engine().keyboard().detach(*this); }

TextField& TextField::placeholder(std::string text) {
  placeholder_ = std::move(text);
  refresh();
  return *this;
}

TextField& TextField::masked() {
  masked_ = true;
  refresh();
  return *this;
}

TextField& TextField::maxLength(size_t characters) {
  // Holds for later insertions; a longer text that is already there is not cut.
  maxLength_ = characters;
  return *this;
}

TextField& TextField::onEnter(std::function<void()> handler) {
  onEnter_ = std::move(handler);
  return *this;
}

TextField& TextField::onTab(std::function<void()> handler) {
  onTab_ = std::move(handler);
  return *this;
}

std::string TextField::text() const { return utf8::encode(characters_); }

void TextField::setText(std::string_view text) {
  allSelected_ = false;
  characters_.clear();
  cursor_ = 0;
  // Going through insert() applies the same filter and length limit as typing.
  insert(text);
}

void TextField::focus() {
  engine().keyboard().attach(*this, toStage().bounds({{}, size()}));
  cursor_ = characters_.size();
  refresh();
  // Ends the blinking of an earlier focus, which would otherwise run on beside the new one.
  label_.stopAllActions();
  label_.run(forever(tween(2 * blinkSeconds, [this](double t) { cursorLit_ = t < 0.5; })));
}

void TextField::blur() { engine().keyboard().detach(*this); }

bool TextField::focused() const { return engine().keyboard().target() == this; }

void TextField::insertText(std::string_view text) {
  composition_.clear();
  if (shown()) insert(text);
}

void TextField::insert(std::string_view text) {
  if (std::exchange(allSelected_, false)) characters_.clear(), cursor_ = 0;
  for (const char32_t character : utf8::decode(text)) {
    // Others are never shown what would hide or turn the text around it. A password is only
    // ever compared, so it keeps what it may have been made with.
    const bool control = character < U' ' || character == 0x7f;
    const bool dropped = masked_ ? control : utf8::isHidden(character);
    if (!dropped && characters_.size() < maxLength_) characters_.insert(cursor_++, 1, character);
  }
  refresh();
}

void TextField::setComposition(std::string_view text) {
  composition_ = utf8::decode(text);
  refresh();
}

void TextField::press(EditKey key) {
  // Keys are ignored during a composition, which is shown at the cursor and would move along with
  // it.
  if (!shown() || !composition_.empty()) return;
  // With everything selected, Left and Home go to the start and other editing keys to the end,
  // which is 0 after a deletion. Enter and Tab leave the text alone and go on to the switch.
  if (std::exchange(allSelected_, false)) {
    if (key == EditKey::Backspace || key == EditKey::Delete) characters_.clear();
    if (key != EditKey::Enter && key != EditKey::Tab) {
      cursor_ = key == EditKey::Left || key == EditKey::Home ? 0 : characters_.size();
      return refresh();
    }
  }
  switch (key) {
    case EditKey::SelectAll: allSelected_ = !characters_.empty(); break;
    case EditKey::Backspace:
      if (cursor_ > 0) characters_.erase(--cursor_, 1);
      break;
    // At the end of the text this removes nothing, as erase() accepts a position equal to the
    // size.
    case EditKey::Delete: characters_.erase(cursor_, 1); break;
    // The comparison counts as 0 or 1, so the unsigned cursor stops at 0 and does not wrap.
    case EditKey::Left: cursor_ -= cursor_ > 0; break;
    case EditKey::Right: cursor_ += cursor_ < characters_.size(); break;
    case EditKey::Home: cursor_ = 0; break;
    case EditKey::End: cursor_ = characters_.size(); break;
    case EditKey::Enter:
    case EditKey::Tab:
      // The handler may destroy this field.
      if (const auto handler = key == EditKey::Enter ? onEnter_ : onTab_) handler();
      // Leaves without refresh(), which would touch a destroyed field; the handler runs from a
      // copy for the same reason.
      return;
  }
  refresh();
}

void TextField::refresh() {
  std::u32string visible = std::u32string(characters_).insert(cursor_, composition_);
  // Masked before the measuring below, so that the cursor follows the width of the stars.
  if (masked_) visible.assign(visible.size(), U'*');
  label_.setText(visible.empty() ? placeholder_ : utf8::encode(visible));
  label_.setOpacity(visible.empty() ? 0.5 : 1);

  double beforeCursor = 0;
  for (const char32_t character : visible.substr(0, cursor_ + composition_.size())) {
    beforeCursor += engine().font().advance(character, label_.fontSize());
  }
  const double room = width() - cursorWidth;
  const double slack = std::max(0.0, room - label_.width());
  // Text that fits is placed by its alignment. In a field 100 wide, with 120 of text before the
  // cursor, the room is 98 and the label moves to -22, which leaves the cursor at 98, just inside
  // the right edge.
  const double left = std::min(slack * slackBefore(align_), room - beforeCursor);
  label_.at(left, 0);
  cursorX_ = left + beforeCursor;
}

void TextField::draw(Canvas& canvas, const Paint& paint) const {
  if (focused() && allSelected_) {
    Paint marked = paint;
    marked.opacity *= 0.35;
    canvas.fill({label_.position().x, 1, label_.width(), height() - 2}, marked);
    return;
  }
  if (focused() && cursorLit_) canvas.fill({cursorX_, 1, cursorWidth, height() - 2}, paint);
}

}  // namespace zumel

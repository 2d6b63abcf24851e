/*
 * Gives typing to one target at a time, and runs SDL's text input only while there is one.
 */
#include "engine/Keyboard.h"

#include "base/NumberText.h"
#include "engine/Display.h"
#include "engine/Sdl.h"

namespace zumel {

void Keyboard::attach(KeyboardTarget& target, const Rect& area) {
  // The former target's composition is cleared before the new one takes over.
  if (target_) detach(*target_);
  target_ = &target;
  const Rect inWindow = display_.stageToWindow().bounds(area);
  const SDL_Rect rect{toInt(inWindow.x), toInt(inWindow.y), toInt(inWindow.width),
                      toInt(inWindow.height)};
  SDL_SetTextInputRect(&rect);
  SDL_StartTextInput();
}

void Keyboard::detach(const KeyboardTarget& target) {
  if (target_ != &target) return;
  target_->setComposition("");
  target_ = nullptr;
  SDL_StopTextInput();
}

void Keyboard::paste() {
  // SDL returns a copy that the caller must free, whether or not anyone takes it.
  const std::unique_ptr<char, SdlDeleter> text(SDL_GetClipboardText());
  if (target_ && text) target_->insertText(text.get());
}

}  // namespace zumel

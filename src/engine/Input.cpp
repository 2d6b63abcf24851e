/*
 * Drains SDL's event queue and routes each event to the engine or to whoever is typing. Mouse and
 * finger events share one path, which maps window coordinates to the stage before the engine is
 * told. Keys can reach both the engine's signals and the keyboard's target, while text goes to the
 * target alone. A target that no longer takes keys is dropped before each event is handled.
 */
#include "engine/Input.h"

#include <optional>

#include "engine/Display.h"
#include "engine/Engine.h"
#include "engine/Keyboard.h"
#include "engine/Sdl.h"

namespace zumel {
namespace {

// One id for press, motion and release, so that the mouse acts as a single finger.
constexpr int64_t mouseFinger = -1;

std::optional<EditKey> editKey(SDL_Keycode key) {
  switch (key) {
    case SDLK_BACKSPACE: return EditKey::Backspace;
    case SDLK_DELETE: return EditKey::Delete;
    case SDLK_LEFT: return EditKey::Left;
    case SDLK_RIGHT: return EditKey::Right;
    case SDLK_HOME: return EditKey::Home;
    case SDLK_END: return EditKey::End;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return EditKey::Enter;
    case SDLK_TAB: return EditKey::Tab;
    default: return std::nullopt;
  }
}

void pressKey(Engine& engine, const SDL_KeyboardEvent& event) {
  const auto place = static_cast<Scancode>(event.keysym.scancode);
  // Letters belong to whoever types; Esc, which types nothing, still closes the screen on top.
  if (!event.repeat && (!engine.keyboard().target() || place == Scancode::Escape)) {
    engine.keyChanged(place, true);
  }
  // The signal above carries the key's place on the keyboard; the shortcuts below go by what the
  // layout puts there.
  const SDL_Keycode key = event.keysym.sym;
  const bool control = event.keysym.mod & KMOD_CTRL;
  if (control && key == SDLK_l && !event.repeat) return engine.logoutKey();
  // Unlike Ctrl+L, a held Ctrl+V repeats.
  if (control && key == SDLK_v) return engine.keyboard().paste();
  // The target is asked for afresh, not kept from the top, since a listener of keyChanged may have
  // changed it.
  if (KeyboardTarget* target = engine.keyboard().target(); target && control && key == SDLK_a) {
    return target->press(EditKey::SelectAll);
  }
  if (key == SDLK_AC_BACK) return engine.backKey();
  if (KeyboardTarget* target = engine.keyboard().target(); target && editKey(key)) {
    target->press(*editKey(key));
  }
}

// The one place where the window's coordinates become the stage's.
void touchAt(Engine& engine, Touch::Phase phase, Point inWindow, int64_t finger) {
  const Point onStage = engine.display().stageToWindow().inverse()(inWindow);
  // The black bars are dead, though the map and widgets that have slid away lie under them.
  if (phase == Touch::Phase::Began && !Rect({}, engine.winSize()).contains(onStage)) return;
  // Moves and releases pass even from outside the stage, so that a touch begun on it can still be
  // followed and ended.
  engine.touch({phase, onStage, finger});
}

void handle(Engine& engine, const SDL_Event& event) {
  using enum Touch::Phase;
  const auto button = [&](Touch::Phase phase) {
    if (event.button.button != SDL_BUTTON_LEFT) return;
    touchAt(engine, phase, {event.button.x, event.button.y}, mouseFinger);
  };
  const auto finger = [&](Touch::Phase phase) {
    const Size window = engine.display().windowSize();
    // SDL gives finger positions as fractions of the window: 0.25 across a width of 800 is 200.
    touchAt(engine, phase, {event.tfinger.x * window.width, event.tfinger.y * window.height},
            event.tfinger.fingerId);
  };
  // Must come before the target is read below, or `typist` could be one that has just been
  // detached.
  engine.keyboard().letGoOfStale();
  KeyboardTarget* typist = engine.keyboard().target();

  switch (event.type) {
    case SDL_QUIT: return engine.end();
    case SDL_MOUSEBUTTONDOWN: return button(Began);
    case SDL_MOUSEBUTTONUP: return button(Ended);
    case SDL_MOUSEMOTION:
      // Told whether or not a button is down.
      return touchAt(engine, Moved, {event.motion.x, event.motion.y}, mouseFinger);
    case SDL_FINGERDOWN: return finger(Began);
    case SDL_FINGERMOTION: return finger(Moved);
    case SDL_FINGERUP: return finger(Ended);
    case SDL_KEYDOWN: return pressKey(engine, event.key);
    // A key that went down while someone typed is told as going up; that does no harm.
    case SDL_KEYUP:
      return engine.keyChanged(static_cast<Scancode>(event.key.keysym.scancode), false);
    case SDL_WINDOWEVENT: return engine.display().invalidate();
    case SDL_TEXTINPUT: return typist ? typist->insertText(event.text.text) : void();
    case SDL_TEXTEDITING: return typist ? typist->setComposition(event.edit.text) : void();
    case SDL_TEXTEDITING_EXT: {
      // SDL hands over ownership of this text, so it is freed here even when nobody is typing.
      const std::unique_ptr<char, SdlDeleter> text(event.editExt.text);
      return typist ? typist->setComposition(text.get()) : void();
    }
    default: return;
  }
}

}  // namespace

void handleWindowEvents(Engine& engine) {
  // Runs until the queue is empty, so events queued behind a quit are still handled.
  for (SDL_Event event; SDL_PollEvent(&event);) handle(engine, event);
}

}  // namespace zumel

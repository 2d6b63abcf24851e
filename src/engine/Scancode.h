// Keys by their place on the keyboard, whatever its layout and input method: the USB usage ids,
// which are SDL's scancodes too. Only those that the game reads have names.
#pragma once

namespace zumel {

enum class Scancode : int {
  A = 4,
  D = 7,
  I = 12,
  J = 13,
  K = 14,
  L = 15,
  S = 22,
  U = 24,
  W = 26,
  Enter = 40,
  Escape = 41,
  Space = 44,
  Right = 79,
  Left = 80,
  Down = 81,
  Up = 82,
  KeypadEnter = 88,
};

}  // namespace zumel

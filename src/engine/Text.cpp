/*
 * Lays the text out anew only when it differs from before.
 */
#include "engine/Text.h"

namespace zumel {

void Text::setText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  layOut();
}

}  // namespace zumel

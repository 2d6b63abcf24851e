/*
 * Opens the welcome panel on entering, provided the flag is set.
 */
#include "client/guide/WelcomeLogic.h"

namespace zumel {

void WelcomeLogic::enterScene() const {
  if (newCharacter_) core().screens.open("WelcomePanel");
}

}  // namespace zumel

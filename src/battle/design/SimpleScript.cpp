/*
 * Compares the hook with two known names; anything else yields 0 and is logged unless Row counts
 * it as null.
 */
#include "battle/design/SimpleScript.h"

#include "base/Log.h"
#include "data/Row.h"

namespace zumel::battle::SimpleScript {

int exec(std::string_view hook) {
  if (hook == "level" || hook == "petLevel") return 1;
  if (!Row::isNull(hook)) logMissing("level hook", hook);
  return 0;
}

}  // namespace zumel::battle::SimpleScript

/*
 * Cuts the extension off by length, so "run.swf" and "run.info" both give "run".
 */
#include "data/BattleObjUtil.h"

#include <algorithm>

namespace zumel::BattleObjUtil {

std::string getKey(std::string_view path) {
  const size_t extension = path.ends_with('o') ? 5 : 4;
  // A path shorter than its extension gives "".
  return std::string(path.substr(0, path.size() - std::min(extension, path.size())));
}

}  // namespace zumel::BattleObjUtil

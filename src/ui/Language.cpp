/*
 * Turns ids and large amounts into the words shown to the player.
 */
#include "ui/Language.h"

#include <cmath>

#include "base/NumberText.h"
#include "base/Value.h"

namespace zumel::Language {
namespace {

// Ids count from 1, so id 1 takes the first name. An id of 0 wraps round to a huge index, past the
// end.
std::string nth(const Key& key, const Value& names) {
  return names.at(Value(key.id()).integer() - size_t{1}).text();
}

}  // namespace

std::string getColorText(const Key& quality) {
  return nth(quality, Value::array({"普通", "优秀", "精良", "史诗", "传说", "逆天"}));
}

std::string getJob(const Key& job) { return nth(job, Value::array({"剑士", "红帽", "魔女"})); }

}  // namespace zumel::Language

namespace zumel::LanguageCN {

// Rounds down, so no more is shown than there is: 123456 gives 12万, while 99999 stays in full.
std::string getNumberString(double value) {
  if (value >= 1e8) return numberText(std::floor(value / 1e8)) + "亿";
  if (value >= 1e5) return numberText(std::floor(value / 1e4)) + "万";
  return numberText(value);
}

}  // namespace zumel::LanguageCN

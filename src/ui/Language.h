// Words and number forms of the game's one language.
#pragma once

#include <string>

#include "base/Id.h"

namespace zumel::Language {

// "" for a quality or job that does not exist.
std::string getColorText(const Key& quality);
std::string getJob(const Key& job);

}  // namespace zumel::Language

// The rules of the Chinese texts themselves, the only language that the game speaks.
namespace zumel::LanguageCN {

// From 100 000 in whole 万, and from 100 000 000 in whole 亿.
std::string getNumberString(double value);

}  // namespace zumel::LanguageCN

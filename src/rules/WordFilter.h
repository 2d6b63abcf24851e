// The words that no name or chat line may hold: the text patterns in column `v` of "PB".
#pragma once

#include <string>
#include <vector>

#include "base/TextPattern.h"

namespace zumel {

class Template;

class WordFilter {
 public:
  explicit WordFilter(const Template& templates);

  // Each match becomes one asterisk. Every row works on what the rows before it have left.
  std::string filterText(std::string text) const;
  // An asterisk of the name's own counts against it too.
  bool allowsName(const std::string& name) const;

 private:
  std::vector<TextPattern> words_;
};

}  // namespace zumel

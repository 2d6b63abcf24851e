#include "rules/WordFilter.h"

#include "data/Template.h"

namespace zumel {

WordFilter::WordFilter(const Template& templates) {
  for (const Row* row : templates.getTemplate("PB")) {
    // An empty pattern would put an asterisk between every two bytes.
    if (!row->text("v").empty()) words_.emplace_back(row->text("v"));
  }
}

std::string WordFilter::filterText(std::string text) const {
  for (const TextPattern& word : words_) text = word.replace(text, "*");
  return text;
}

bool WordFilter::allowsName(const std::string& name) const {
  return filterText(name).find('*') == std::string::npos;
}

}  // namespace zumel

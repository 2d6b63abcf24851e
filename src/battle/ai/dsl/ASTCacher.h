// Parsed expressions, kept so that each text is parsed once. A tree is good for as long as the
// cache lives. A text that does not parse is reported as missing data and gives no tree.
#pragma once

#include <map>
#include <string_view>

#include "base/Id.h"
#include "battle/ai/dsl/AST.h"

namespace zumel {
class Template;
}

namespace zumel::battle {

class ASTCacher {
 public:
  const AST* getByDSL(std::string_view text);
  // The text is looked at only while the key is new.
  const AST* getByIdx(const std::string& key, std::string_view text);
  // The expression in one cell of the design data.
  const AST* getByTemp(const Template& templates, std::string_view table, const Key& id,
                       std::string_view column);
  // The same, but the table is asked only the first time.
  const AST* getByTempIdx(const Template& templates, std::string_view table, const Key& id,
                          std::string_view column);

 private:
  std::map<std::string, AST, std::less<>> byText_;
  std::map<std::string, const AST*> byKey_;
  std::map<std::string, const AST*> byCell_;
};

}  // namespace zumel::battle

/*
 * Looks an expression up by its text, by a caller's key or by a table cell. All ways end in
 * getByDSL(), whose map owns the trees, and the other two maps only point into it.
 */
#include "battle/ai/dsl/ASTCacher.h"

#include "base/Log.h"
#include "battle/ai/dsl/DSLParser.h"
#include "data/Template.h"

namespace zumel::battle {

const AST* ASTCacher::getByDSL(std::string_view text) {
  if (const auto known = byText_.find(text); known != byText_.end()) return &known->second;
  auto [tree, failure] = parseDSL(text);
  // A std::map does not move its entries, so this pointer survives later insertions.
  if (tree) return &byText_.emplace(text, std::move(*tree)).first->second;
  logMissing("expression", failure);
  return nullptr;
}

const AST* ASTCacher::getByIdx(const std::string& key, std::string_view text) {
  // A failed parse leaves the slot null, so the next call with this key tries its text again.
  const AST*& tree = byKey_[key];
  if (!tree) tree = getByDSL(text);
  return tree;
}

const AST* ASTCacher::getByTemp(const Template& templates, std::string_view table, const Key& id,
                                std::string_view column) {
  const Row* row = templates.get(table, id);
  return row ? getByDSL(row->text(column)) : nullptr;
}

const AST* ASTCacher::getByTempIdx(const Template& templates, std::string_view table, const Key& id,
                                   std::string_view column) {
  const AST*& tree = byCell_[fmt::format("{}||{}||{}", table, id.id(), column)];
  if (!tree) tree = getByTemp(templates, table, id, column);
  return tree;
}

}  // namespace zumel::battle

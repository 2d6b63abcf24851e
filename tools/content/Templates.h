// Text templates, with which one drawing makes a whole family of pictures:
//
//   {{colour}}                  a variable, or else an entry of "palette.json"
//   {{(w - 8) / 2}}             arithmetic with + - * / % and sin() and cos() of degrees
//   {{> tree x=40 leaf=green}}  "templates/tree.svg" or ".xml", with more variables; a value is a
//                               variable, arithmetic without blanks, a #colour or a "text"
//   {{#each i 5}}...{{/each}}   once for each i from 0 to 4
//   {{#if lit}}...{{/if}}       if the variable is there and none of false, 0 and "";
//                               or, as in {{#if i%2}}, if arithmetic without blanks is not 0
//   {{#unless lit}}...{{/unless}}   the opposite
//   {{@outline}}                a name that only this text of the variable has, for an SVG id
//
// A variable's own text is expanded too, so it can hold "{{gold}}" or a piece of a drawing.
#pragma once

#include "content/Plan.h"

namespace zumel::content {

class Templates {
 public:
  explicit Templates(const Plan& plan);

  std::string expand(std::string_view text, const Value& variables) const;
  // "templates/<name>.svg", expanded.
  std::string instantiate(const std::string& name, const Value& variables) const;

 private:
  std::string expand(std::string_view text, const Value& variables, int depth) const;
  std::string expandBlock(std::string_view tag, std::string_view body, const Value& variables,
                          int depth) const;
  std::string include(std::string_view call, Value variables, int depth) const;
  std::string evaluate(std::string_view expression, const Value& variables, int depth) const;

  Value palette_;
  IdMap<std::string> sources_;
};

// The members of `base`, overridden by those of `overrides`.
Value merged(Value base, const Value& overrides);

}  // namespace zumel::content

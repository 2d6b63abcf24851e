// One row of design data. All values are text; "0", "" and a missing column all mean none.
#pragma once

#include <string>
#include <string_view>

#include "base/Id.h"

namespace zumel {

class Row {
 public:
  using Columns = std::map<std::string, std::string, std::less<>>;

  explicit Row(Columns columns) : columns_(std::move(columns)) {}

  const Id& id() const { return text("id"); }
  const std::string& text(std::string_view column) const;
  // 0 where the column spells no number.
  double number(std::string_view column) const;
  int integer(std::string_view column) const;
  // Whether the column holds anything but none.
  bool has(std::string_view column) const { return !isNull(text(column)); }

  const Columns& columns() const { return columns_; }

  static bool isNull(std::string_view value) { return value.empty() || value == "0"; }

 private:
  Columns columns_;
};

}  // namespace zumel

// The table "Property" as a battle needs it: where each value is kept in a property set, how it is
// derived, and the bounds that hold for scripts.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace zumel {
class Template;
}

namespace zumel::battle {

struct PropertyRow {
  int id = 0;
  size_t slot = 0;
  std::string name;
  // The value that counts is raw x (1 + the raw percentage) + the raw flat. An id of 0 is none.
  int percentage = 0, flat = 0;

  bool hasMax = false;
  int maxProp = 0;  // The property that is the cap; without one, `max` is.
  double max = 0;
  std::optional<double> min;
};

class PropertyTable {
 public:
  explicit PropertyTable(const Template& templates);
  PropertyTable(const PropertyTable&) = delete;

  const std::vector<PropertyRow>& rows() const { return rows_; }
  const PropertyRow* find(int id) const {
    return static_cast<size_t>(id) < byId_.size() ? byId_[id] : nullptr;
  }

 private:
  std::vector<PropertyRow> rows_;
  std::vector<const PropertyRow*> byId_;
};

}  // namespace zumel::battle

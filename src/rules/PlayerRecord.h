// One player's record as the server owns it and the client mirrors it: fields by name, and the
// slots of the containers ("b_bag", "b_quest", ...) by container and key. What is absent reads as
// nothing, 0 or empty. Elements are replaced, never edited, so a copy taken earlier stays as it
// was.
#pragma once

#include <string_view>

#include "base/Value.h"

namespace zumel {

class PlayerRecord {
 public:
  explicit PlayerRecord(Value data = Value::object()) : data_(std::move(data)) {}

  const Value& data() const { return data_; }

  const Value& get(std::string_view field) const { return data_[field]; }
  const Value& get(std::string_view container, const Key& slot) const {
    return get(container)[slot];
  }
  double number(std::string_view field) const { return get(field).number(); }
  int integer(std::string_view field) const { return get(field).integer(); }
  std::string text(std::string_view field) const { return get(field).text(); }

  Id id() const { return text("id"); }
  int level() const { return integer("level"); }

  // A value of nothing empties the field or slot. A missing container is made.
  void set(std::string_view field, Value value);
  void set(std::string_view container, const Key& slot, Value value);

 private:
  Value data_;
};

}  // namespace zumel

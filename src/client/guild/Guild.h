// One guild as the world server describes it: its record, read and changed by field or by an
// entry of one of its containers.
#pragma once

#include "base/Value.h"

namespace zumel {

class Guild {
 public:
  explicit Guild(Value data) : data_(std::move(data)) {}

  const Value& getData() const { return data_; }
  void setData(Value data) { data_ = std::move(data); }
  Id id() const { return data_["id"].text(); }

  // A key is a field's name, or a list of a container's name and an entry's key. A list of
  // another length is logged and reads as nothing, or changes nothing.
  Value get(const Value& key) const;
  bool set(const Value& key, Value value);

  // The rank is the client's: 1 for the most experience.
  void setRank(int rank) { data_.set("rank", rank); }

 private:
  Value data_;
};

}  // namespace zumel

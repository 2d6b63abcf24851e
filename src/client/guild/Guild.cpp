/*
 * Reads and changes a guild's record by field or by container entry.
 */
#include "client/guild/Guild.h"

#include "base/Log.h"

namespace zumel {

Value Guild::get(const Value& key) const {
  if (!key.isList()) return data_[key.text()];
  if (key.size() != 2) return {};
  return data_[key.at(0).text()][key.at(1).text()];
}

bool Guild::set(const Value& key, Value value) {
  if (!key.isList()) {
    data_.set(key.text(), std::move(value));
    return true;
  }
  if (key.size() != 2) {
    logPrint("Guild:set key error", key.describe());
    return false;
  }
  const std::string container = key.at(0).text();
  // Works on a copy that is stored back below, so the other entries survive. A container that is
  // absent or not a map starts as an empty one.
  Value entries = data_[container].isMap() ? data_[container] : Value::object();
  entries.set(key.at(1).text(), std::move(value));
  data_.set(container, std::move(entries));
  return true;
}

}  // namespace zumel

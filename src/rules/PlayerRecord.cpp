/*
 * Writes a slot by copying its container, changing the copy and storing that whole under the
 * field.
 */
#include "rules/PlayerRecord.h"

namespace zumel {

void PlayerRecord::set(std::string_view field, Value value) { data_.set(field, std::move(value)); }

void PlayerRecord::set(std::string_view container, const Key& slot, Value value) {
  set(container, Value(get(container)).set(slot, std::move(value)));
}

}  // namespace zumel

// Helpers for records.
#pragma once

#include "base/Value.h"

namespace zumel::server {

// Fills, at every depth, the members that `data` lacks from `reference`.
void dataInit(Value& data, const Value& reference);

// Appends the value unless an element has the same text form.
void insertOnce(Value::List& list, const Value& value);

}  // namespace zumel::server

// The Action Message Format 3, in which messages and the resource index are written.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/Value.h"

namespace zumel::amf3 {

// Lists become dense arrays and maps anonymous dynamic objects.
std::string encode(const Value& value);

// Decodes the one value that the bytes hold. Associative arrays and sealed objects become maps,
// dates numbers, and XML and byte arrays texts. Whatever the bytes, the result is bounded in depth
// and size; what cannot be decoded is logged and gives nothing.
std::optional<Value> decode(std::string_view bytes);

}  // namespace zumel::amf3

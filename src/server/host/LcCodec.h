// The server's codec, through which its modules write a message's values and a stored blob, and
// read them back. It writes AMF 3.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/Value.h"

namespace zumel::server::LcCodec {

// The bytes of the values. A message's name and arguments go as the one array that a frame's
// payload is (a list converts), a stored blob as the one value that it holds.
std::string encode(const Value& values);

// The values back, with whether the codec managed: nothing when the bytes do not decode, which the
// codec logs. Encoding cannot fail, so it has no such form.
std::optional<Value> decodeT(std::string_view bytes);

}  // namespace zumel::server::LcCodec

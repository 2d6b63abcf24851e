/*
 * Passes both directions straight to the AMF 3 functions and keeps no state.
 */
#include "server/host/LcCodec.h"

#include "base/Amf3.h"

namespace zumel::server::LcCodec {

std::string encode(const Value& values) { return amf3::encode(values); }

std::optional<Value> decodeT(std::string_view bytes) { return amf3::decode(bytes); }

}  // namespace zumel::server::LcCodec

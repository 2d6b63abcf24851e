// Whole zlib streams.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zumel {

std::string deflateBytes(std::string_view bytes);

// Nothing for a stream that is damaged, cut short, or grows beyond `maxSize`.
std::optional<std::string> inflateBytes(std::string_view stream, size_t maxSize);

}  // namespace zumel

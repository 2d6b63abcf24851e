/*
 * Packs and unpacks whole buffers in memory with zlib.
 */
#include "data/Compression.h"

#include <zlib.h>

#include <algorithm>

namespace zumel {

std::string deflateBytes(std::string_view bytes) {
  // The bound covers the worst case; compress() then sets size to the length really used.
  uLongf size = compressBound(bytes.size());
  std::string stream(size, '\0');
  compress(reinterpret_cast<Bytef*>(stream.data()), &size,
           reinterpret_cast<const Bytef*>(bytes.data()), bytes.size());
  stream.resize(size);
  return stream;
}

std::optional<std::string> inflateBytes(std::string_view stream, size_t maxSize) {
  // The stream does not tell its unpacked size, so the room grows until it fits: 1000 bytes try
  // 16064, then 64256, up to maxSize.
  for (size_t room = 16 * stream.size() + 64;; room *= 4) {
    std::string bytes(std::min(room, maxSize), '\0');
    uLongf size = bytes.size();
    const int status = uncompress(reinterpret_cast<Bytef*>(bytes.data()), &size,
                                  reinterpret_cast<const Bytef*>(stream.data()), stream.size());
    if (status == Z_OK) return bytes.substr(0, size);
    // Only a lack of room is worth another try.
    if (status != Z_BUF_ERROR || room >= maxSize) return std::nullopt;
  }
}

}  // namespace zumel

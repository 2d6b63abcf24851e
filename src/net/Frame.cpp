/*
 * Writes a frame as header and payload, and cuts such frames out of bytes that arrive in pieces of
 * any size.
 */
#include "net/Frame.h"

#include <utility>

#include "base/Log.h"

namespace zumel {

std::string Frame::bytes() const {
  std::string header;
  for (const int shift : {24, 16, 8, 0}) header += static_cast<char>(payload.size() >> shift);
  return header + static_cast<char>(channel) + payload;
}

void FrameReader::feed(std::string_view bytes) {
  // next() only advances consumed_; the bytes it has passed are erased here, once per feed.
  if (!broken_) buffer_.erase(0, std::exchange(consumed_, 0)).append(bytes);
}

std::optional<Frame> FrameReader::next() {
  const std::string_view rest = std::string_view(buffer_).substr(consumed_);
  if (broken_ || rest.size() < Frame::headerSize) return std::nullopt;

  size_t length = 0;
  // Without the cast, a byte such as 0x80 could sign-extend and set all the higher bits.
  for (const char byte : rest.substr(0, 4)) length = length << 8 | static_cast<uint8_t>(byte);
  if (length > maxPayload_) {
    logPrint("frame too long:", length);
    broken_ = true;
  }
  if (broken_ || rest.size() < Frame::headerSize + length) return std::nullopt;

  consumed_ += Frame::headerSize + length;
  return Frame{static_cast<Channel>(rest[4]), std::string(rest.substr(Frame::headerSize, length))};
}

}  // namespace zumel

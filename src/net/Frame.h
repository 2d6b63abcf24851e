// The wire's framing: the payload's length (4 bytes, big-endian), the channel (1 byte), then the
// payload, one AMF 3 array of a name and its arguments.
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zumel {

enum class Channel : uint8_t { Scene = 0, World = 1 };

struct Frame {
  static constexpr size_t headerSize = 5;
  static constexpr size_t maxPayload = size_t{4} << 20;

  Channel channel = Channel::Scene;
  std::string payload;

  std::string bytes() const;
};

// Cuts a byte stream into frames.
class FrameReader {
 public:
  explicit FrameReader(size_t maxPayload = Frame::maxPayload) : maxPayload_(maxPayload) {}

  // A peer that is not trusted yet may be held to less; the bound may only grow.
  void allow(size_t maxPayload) { maxPayload_ = std::max(maxPayload_, maxPayload); }
  void feed(std::string_view bytes);
  std::optional<Frame> next();
  // The bytes of a frame that has begun but not ended.
  size_t pending() const { return buffer_.size() - consumed_; }

  // A frame was too long. Nothing further can be read, and the connection must be closed.
  bool broken() const { return broken_; }

 private:
  size_t maxPayload_;
  std::string buffer_;
  size_t consumed_ = 0;
  bool broken_ = false;
};

}  // namespace zumel

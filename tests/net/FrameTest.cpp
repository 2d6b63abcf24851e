/*
 * Checks the bytes of a frame, how a reader puts frames together from pieces of a stream, where it
 * draws the limit on length, and which endpoint texts are parsed or rejected.
 */
#include "net/Frame.h"

#include <gmock/gmock.h>

#include "net/Connection.h"

namespace zumel {
namespace {

using namespace std::literals;

TEST(Frame, IsReadHoweverTheStreamIsCut) {
  const std::string stream = Frame{Channel::World, "abc"}.bytes() + Frame{}.bytes();
  // Four length bytes, highest first, then the channel and the payload: 3, 1 and "abc". An empty
  // frame is five zeros.
  ASSERT_EQ(stream, "\0\0\0\3\1abc\0\0\0\0\0"s);

  // The first and last cuts feed an empty piece.
  for (size_t cut = 0; cut <= stream.size(); ++cut) {
    FrameReader reader;
    std::string again;
    for (const std::string& piece : {stream.substr(0, cut), stream.substr(cut)}) {
      reader.feed(piece);
      while (const auto frame = reader.next()) again += frame->bytes();
    }
    EXPECT_EQ(again, stream) << cut;
  }
}

TEST(Frame, OneByteTooLongBreaksTheStream) {
  // 0x00400000 is 4194304, the longest length allowed; 4194305 breaks the stream. Neither header
  // yields a frame, so only broken() tells them apart.
  for (const auto& [header, broken] :
       {std::pair{"\0\x40\0\0\0"s, false}, {"\0\x40\0\1\0"s, true}}) {
    FrameReader reader;
    reader.feed(header);
    EXPECT_FALSE(reader.next());
    EXPECT_EQ(reader.broken(), broken);
  }
}

TEST(Endpoint, NeedsAHostAndAPort) {
  EXPECT_EQ(Endpoint::parse("[::1]:80").host, "::1");
  EXPECT_EQ(Endpoint::parse("example.org:0").text(), "example.org:0");
  // 65536 is one past the highest port.
  for (const char* bad : {"", "host", ":80", "host:", "host:65536", "host:8x", "host:-1"}) {
    EXPECT_THROW(Endpoint::parse(bad), std::invalid_argument) << bad;
  }
}

}  // namespace
}  // namespace zumel

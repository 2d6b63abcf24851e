/*
 * Checks the AMF3 codec on byte strings written out by hand, which bytes() builds from a readable
 * notation. The first table is checked in both directions, the second only by decoding, and the
 * third by the reason that a refusal leaves in the log.
 */
#include "base/Amf3.h"

#include <gmock/gmock.h>

#include "support/Fixtures.h"

namespace zumel {
namespace {

// From pairs of hexadecimal digits, and 'texts'.
std::string bytes(std::string_view notation) {
  std::string result;
  for (size_t at = 0; at < notation.size(); ++at) {
    // A quoted run is copied as it stands up to its closing quote, which the notation must have.
    if (notation[at] == '\'') {
      while (notation[++at] != '\'') result += notation[at];
    } else if (notation[at] != ' ') {
      // A pair takes two characters: at++ steps over the first digit and the loop over the second.
      result += static_cast<char>(std::stoi(std::string(notation.substr(at++, 2)), nullptr, 16));
    }
  }
  return result;
}

using Vectors = std::vector<std::pair<const char*, Value>>;

TEST(Amf3, WritesAndReadsThePublishedForms) {
  // The integers stand on both sides of each change of length: 127 takes one byte after the marker
  // and 128 two, and 0x10000000, one above the largest integer form, is written as a double.
  for (const auto& [notation, value] : Vectors{
           {"01", {}},
           {"02", false},
           {"03", true},
           {"04 7f", 127},
           {"04 81 00", 128},
           {"04 ff 7f", 0x3fff},
           {"04 81 80 00", 0x4000},
           {"04 ff ff 7f", 0x1fffff},
           {"04 80 c0 80 00", 0x200000},
           {"04 bf ff ff ff", 0xfffffff},
           {"04 ff ff ff ff", -1},
           {"04 c0 80 80 00", -0x10000000},
           {"05 41 b0 00 00 00 00 00 00", 0x10000000},
           {"05 3f f8 00 00 00 00 00 00", 1.5},
           {"06 01", ""},
           {"06 07 e5 89 91", "剑"},
           {"09 07 01 06 03 'a' 01 06 00", Value::array({"a", {}, "a"})},
           {"0a 0b 01 05 'id' 06 00 01", Value::object({{"id", "id"}})},
       }) {
    EXPECT_EQ(amf3::encode(value), bytes(notation)) << notation;
    EXPECT_EQ(amf3::decode(bytes(notation)), std::optional(value)) << notation;
  }
}

TEST(Amf3, ReadsFormsThatOnlyOthersWrite) {
  const auto point = [](int x) { return Value::object({{"x", x}}); };
  for (const auto& [notation, value] : Vectors{
           {"00", {}},
           {"09 01 03 'x' 04 01 01", point(1)},
           {"09 03 03 'x' 04 01 01 04 02", Value::object({{"x", 1}, {"1", 2}})},
           // A sealed object, one that refers to its traits, and one that refers to the first.
           {"09 07 01 0a 13 03 'P' 03 'x' 04 01 0a 01 04 02 0a 02",
            Value::array({point(1), point(2), point(1)})},
           {"09 05 01 08 01 40 00 00 00 00 00 00 00 08 02", Value::array({2, 2})},
           {"0c 05 'hi'", "hi"},
       }) {
    EXPECT_EQ(amf3::decode(bytes(notation)), std::optional(value)) << notation;
  }
}

TEST(Amf3, RefusesWhatIsMalformedOrUnbounded) {
  std::string deep;
  // Each round opens an array around the next and the innermost is never filled, so the depth must
  // be refused before the end of the input is reached.
  for (int i = 0; i < 100000; ++i) deep += bytes("09 03 01");
  // Each array holds the one before it twice, which spelled out would be 2^40 elements.
  std::string doubling = bytes("09 53 01 09 01 01");
  // The outer array is number 0 and the empty one number 1, so round i refers to array i, written
  // as 2 * i, and itself becomes number i + 1. At 40 the reference is 80, still a single byte.
  for (char i = 1; i <= 40; ++i) {
    doubling +=
        bytes("09 05 01") + std::string{9, static_cast<char>(2 * i), 9, static_cast<char>(2 * i)};
  }

  for (const auto& [input, reason] : std::vector<std::pair<std::string, const char*>>{
           {"", "truncated"},
           {bytes("05 00 00"), "truncated"},
           {bytes("06 ff ff ff ff"), "truncated"},
           {bytes("09 ff ff ff ff 01"), "truncated"},
           {bytes("0a ff ff ff f3 01"), "truncated"},
           {bytes("09 03 01 09 00"), "cyclic"},
           {bytes("06 02"), "unknown reference"},
           {bytes("06 05 c0 80"), "UTF-8"},
           {bytes("06 07 ed a0 80"), "UTF-8"},
           {bytes("0a 07 01"), "externalizable"},
           {bytes("7f"), "unsupported"},
           {bytes("01 01"), "after the value"},
           {deep, "too deeply"},
           {doubling, "too large"},
       }) {
    // A capture for each input, so that a reason logged for an earlier one cannot satisfy the
    // check.
    const test::LogCapture log;
    EXPECT_FALSE(amf3::decode(input));
    EXPECT_THAT(log.text(), testing::HasSubstr(reason));
  }
}

}  // namespace
}  // namespace zumel

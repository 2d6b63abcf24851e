/*
 * Encodes two nested values and expects decoding to give back an equal value, or an empty optional
 * when the bytes are incomplete.
 */
#include "server/host/LcCodec.h"

#include <gtest/gtest.h>

namespace zumel::server {
namespace {

TEST(LcCodec, GivesBackTheValuesOfAMessageAndABlobAndNothingForDamagedBytes) {
  const Value message = Value::array({"advanceWain", "wainBag", 3, -1.5, true, Value(),
                                      Value::array({1, "2", Value::object({{"id", "57"}})})});
  const Value blob = Value::object({{"b_bag", Value::object({{"1", Value().set("id", 4001)}})},
                                    {"name", "破军"},
                                    {"level", 30}});
  for (const Value& values : {message, blob}) {
    const std::string bytes = LcCodec::encode(values);
    EXPECT_EQ(LcCodec::decodeT(bytes), std::optional(values)) << values.describe();
    // Losing just the last byte must fail the whole decode, rather than yield the part that could
    // still be read.
    EXPECT_FALSE(LcCodec::decodeT(bytes.substr(0, bytes.size() - 1))) << values.describe();
  }
  EXPECT_FALSE(LcCodec::decodeT(""));
}

}  // namespace
}  // namespace zumel::server

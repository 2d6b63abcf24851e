/*
 * Checks how values copy, order their keys and convert, how numbers become text, and how call
 * arguments are matched to parameter types.
 */
#include "base/Value.h"

#include <gmock/gmock.h>

#include "base/Arguments.h"
#include "base/NumberText.h"

namespace zumel {
namespace {

TEST(Value, CopiesAreIndependent) {
  Value record = Value::object({{"bag", Value::object({{"1", "sword"}})}});
  const Value before = record;
  // Setting null removes key 1 from a copy of the bag, and the earlier copy of the record keeps
  // its sword.
  record.set("bag", Value(record["bag"]).set(1, {}).set(2, "axe"));

  EXPECT_EQ(before.describe(), R"({bag: {1: "sword"}})");
  EXPECT_EQ(record.describe(), R"({bag: {2: "axe"}})");
  // Assigns a part of the record to the record itself, so the part must outlive what held it.
  record = record["bag"];
  EXPECT_EQ(record[Value(2.0)], "axe");
}

TEST(Value, MapsAreWalkedInNaturalOrder) {
  const Value map = Value::object({{"b", 0}, {"10", 0}, {"2", 0}, {"a10", 0}});
  EXPECT_EQ(map.describe(), "{2: 0, 10: 0, a10: 0, b: 0}");
}

TEST(Value, ReadingNeverFails) {
  // Looking into a number gives null, and so does each further step.
  EXPECT_TRUE(Value(5)["a"]["b"].at(3).isNull());
  EXPECT_EQ(Value(" 12 ").number(), 12);
  EXPECT_EQ(Value("12x").number(-1), -1);
  EXPECT_EQ(Value(NAN).number(), 0);
  EXPECT_EQ(Value(1e300).integer(), INT_MAX);
}

TEST(NumberText, WholeNumbersAreBareAndOthersHaveFourteenDigits) {
  for (const auto& [number, text] :
       std::map<double, std::string>{{6.0, "6"},
                                     {-0.0, "0"},
                                     {1e15, "1000000000000000"},
                                     {0.1 + 0.2, "0.3"},
                                     {-1 / 3.0, "-0.33333333333333"}}) {
    EXPECT_EQ(numberText(number), text);
  }
}

TEST(Arguments, AreCheckedAgainstTheParameterTypes) {
  std::string seen;
  const auto call = checked(std::function([&](const Id& id, int count, std::optional<double> x) {
    seen = id + ' ' + std::to_string(count) + (x ? " x" : "");
  }));

  EXPECT_TRUE(call(Value::List{6, "3"}));
  EXPECT_EQ(seen, "6 3");
  // Refused are too few arguments, a count that is not whole or does not fit an int, a truth value
  // or an array as id, and an infinite number.
  for (const Value::List& wrong : std::vector<Value::List>{
           {}, {6}, {6, 1.5}, {6, 1e20}, {true, 1}, {Value::array(), 1}, {6, 1, INFINITY}}) {
    EXPECT_FALSE(call(wrong)) << Value(wrong);
  }
}

}  // namespace
}  // namespace zumel

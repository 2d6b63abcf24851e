/*
 * Tests the expression language of the conditions: its parser, its evaluation and the cache of
 * parsed trees. The fixture itself supplies the names and functions, and eval() sends a text
 * through the cache to DSLCal with the fixture as handlers. Texts that do not parse give an empty
 * tree from parseDSL() but a DSLError when evaluated.
 */
#include <gmock/gmock.h>

#include "battle/ai/dsl/DSLCal.h"
#include "battle/ai/dsl/DSLParser.h"
#include "support/Fixtures.h"

namespace zumel::battle {
namespace {

using namespace std::string_literals;

// x is 5, yes is true, t is a map, and every function counts its calls and its arguments.
class ExpressionTest : public testing::Test, public DSLHandlers {
 protected:
  DSLValue varHandler(const std::string& name) const override {
    if (name == "x") return 5.0;
    if (name == "yes") return true;
    return name == "t" ? DSLValue(&map) : DSLValue();
  }
  // A name other than "last" gets the counting function, so no call fails here for want of a
  // function. The value is a pointer to a member, which outlives the evaluation.
  DSLValue funcHandler(const std::string& name) const override {
    return name == "last" ? &last : &count;
  }

  DSLValue eval(std::string_view text) { return DSLCal::calDSL(cache, text, *this); }

  ASTCacher cache;
  int calls = 0;
  DSLCallable count = [this](DSLArguments arguments) {
    ++calls;
    return DSLValue(static_cast<double>(arguments.size()));
  };
  DSLCallable last = [](DSLArguments arguments) { return arguments.back(); };
  DSLMap map = {{"k"s, 7.0}, {1.0, "one"s}, {2.0, "two"s}, {"m"s, &count}};
};

TEST_F(ExpressionTest, Evaluates) {
  // Several results differ from Lua's: "yes or 1 and false" groups as (yes or 1) and false, and "2
  // * 3 ^ 2" as (2 * 3) ^ 2. A remainder takes the sign of the divisor, so 7 % -3 is -2. The
  // backslashes of a quoted text stay in its value. #t is 2 although t has four entries, since the
  // text keys do not count, and t:m(3) passes t along as a first argument.
  const std::pair<const char*, DSLValue> cases[] = {
      {" \n x >= 3\t\r\n", true},
      {"yes or 1 and false", false},
      {"2 * 3 ^ 2", 36.0},
      {"1 + 2 * 3 == 7", true},
      {"1 .. 2 + 1", 13.0},
      {"10 - 2 - 3", 5.0},
      {"7 % -3", -2.0},
      {"- 7 % 3", 2.0},
      {"x -1", 4.0},
      {"x - -x", 10.0},
      {"0x1F + .5e1 + 25e-1", 38.5},
      {"nil == null", true},
      {"x != '5' and x ~= 6", true},
      {"'10' < '9'", true},
      {"(1 / 3) .. ''", "0.33333333333333"s},
      {R"('it\'s' .. "\\")", R"(it\'s\\)"s},
      {"android or nil_count", {}},
      {"0 and ''", ""s},
      {"not x", false},
      {"#'abc' + #t", 5.0},
      {"t.k + (t)['k']", 14.0},
      {"t[x - 3]", "two"s},
      {"t.absent", {}},
      {"f( ) + f(1, 2)", 2.0},
      {"t:m(3)", 2.0},
      {"last 'x'", "x"s},
      {"last(1, t).k", 7.0},
  };
  for (const auto& [text, value] : cases) EXPECT_EQ(eval(text), value) << text;
}

TEST_F(ExpressionTest, EvaluatesBothSidesOfAndAndOr) {
  // Neither the false on the left nor the 1 spares the call on the right, so functions with
  // effects run regardless.
  eval("false and f() or 1 or f()");
  EXPECT_EQ(calls, 2);
}

TEST_F(ExpressionTest, RefusesWhatIsNoExpression) {
  for (const char* text : {"", "x >\n1", "x -- note", "x--1", "--x", "2x", "1e+5", "1.", "end",
                           "x = 1", "t.end", "'open", "'a\nb'", "f(1,)", "(x", "x y", "1 or2"}) {
    EXPECT_FALSE(parseDSL(text).tree) << text;
  }
  EXPECT_EQ(parseDSL(" x > \n1").failure, "Failed to parse:\n [1] >>    x > (0)");
}

TEST_F(ExpressionTest, FailsOnValuesOfTheWrongKind) {
  // 1 < 2 < 3 fails because its first half gives true, which cannot be compared with 3.
  for (const char* text : {"nil + 1", "'a' * 2", "yes .. ''", "1 < 2 < 3", "1 < '2'", "x.k", "#x",
                           "(x)(1)", "t:k()", "..."}) {
    EXPECT_THROW(eval(text), DSLError) << text;
  }
}

// Any parser that tried a parenthesised head twice would never come back from this.
TEST_F(ExpressionTest, ParsesDeepNestingAndRefusesTheBottomless) {
  const auto nested = [](size_t n) { return std::string(n, '(') + "x" + std::string(n, ')'); };
  EXPECT_EQ(eval(nested(200)), DSLValue(5.0));
  // The parser has to give up by itself before nesting this deep exhausts the call stack.
  EXPECT_FALSE(parseDSL(nested(100'000)).tree);
}

TEST_F(ExpressionTest, OnlySingleVarCalLetsTheValueBeCalled) {
  // Any name stands for the one value given, so both n and anything are 2.
  EXPECT_EQ(DSLCal::evalValue(2.0, cache.getByDSL("n * anything")), DSLValue(4.0));
  EXPECT_EQ(SingleVarCal::eval(&last, cache.getByDSL("v(3)")), DSLValue(3.0));
  EXPECT_THROW(DSLCal::evalValue(&last, cache.getByDSL("v(3)")), DSLError);
}

TEST_F(ExpressionTest, CacheSharesTreesAndReportsBadTexts) {
  const test::TestTables tables({{"Rule", "id,when\n1,x > 1"}, {"Other", "id"}});
  // Compares addresses: equal texts share one tree, whether they come directly or from a table's
  // cell.
  const AST* tree = cache.getByDSL("x > 1");
  EXPECT_EQ(cache.getByTemp(tables, "Rule", 1, "when"), tree);
  EXPECT_EQ(cache.getByTempIdx(tables, "Rule", 1, "when"), tree);
  EXPECT_NE(cache.getByTempIdx(tables, "Rule", 1, "id"), tree);
  EXPECT_EQ(cache.getByIdx("key", "x > 1"), tree);
  // The key is bound already, so the new text is ignored and the first tree comes back.
  EXPECT_EQ(cache.getByIdx("key", "another"), tree);

  const test::LogCapture log;
  EXPECT_THROW(eval("x >"), DSLError);
  EXPECT_TRUE(log.contains("Failed to parse"));
}

}  // namespace
}  // namespace zumel::battle

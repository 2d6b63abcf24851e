/*
 * Checks text patterns, the splitting functions that take them as delimiters, and UTF-8
 * conversion, mostly from tables of inputs and expected results.
 */
#include <gmock/gmock.h>

#include "base/StringUtil.h"
#include "base/TextPattern.h"
#include "base/Utf8.h"
#include "support/Fixtures.h"

namespace zumel {
namespace {

using namespace std::literals;
using Parts = std::vector<std::string>;

TEST(TextPattern, ReplacesEveryMatch) {
  // Matching goes by bytes, so the one three-byte character gives three stars. "x*" also matches
  // nothing, before each letter and at the end, hence "*a*b*". A "$" that is not last and a "*"
  // that comes first stand for themselves.
  for (const auto& [pattern, text, expected] : std::vector<std::array<std::string_view, 3>>{
           {"abc", "xabcyabc", "x*y*"},
           {"a+", "baaad", "b*d"},
           {"a-b", "xaab", "x*"},
           {"ab?c", "ac abc abbc", "* * abbc"},
           {"^ab", "abab", "*ab"},
           {"b$", "bab", "ba*"},
           {"a$b", "a$b", "*"},
           {"*a", "*a", "*"},
           {".", "剑", "***"},
           {"x*", "ab", "*a*b*"},
           {"%d%D%.", "1a. 12.", "* 12."},
           {"%z", "a\0b"sv, "a*b"},
           {"[]a-c%d-]", "]b7-x", "****x"},
           {"[^%s]", "a b", "* *"},
           {"(%a)%1", "abba", "a*a"},
           {"%b()", "f(a(b))c)", "f*c)"},
           {"%f[%w]cat%f[%W]", "cat concat cat", "* concat *"},
       }) {
    EXPECT_EQ(TextPattern(pattern).replace(text, "*"), expected) << pattern;
  }
}

TEST(TextPattern, MalformedOnesAreLoggedAndMatchNothing) {
  // The last one is refused for its length alone.
  for (const std::string& pattern : Parts{"a%", "[a", "[%", "a)", "(a", "%b(", "%fa", "%1", "(a%1)",
                                          "%0", std::string(999, 'a')}) {
    const test::LogCapture log;
    EXPECT_FALSE(TextPattern(pattern).find(pattern)) << pattern;
    EXPECT_TRUE(log.contains("malformed pattern")) << pattern;
  }
}

TEST(TextPattern, GivesUpOnEndlessBacktracking) {
  // The text has no x, so each way of sharing its letters among the ten lazy runs would have to be
  // tried before the search could fail.
  EXPECT_FALSE(TextPattern(".-.-.-.-.-.-.-.-.-.-x").find(std::string(5000, 'a')));
}

TEST(StringUtil, Splits) {
  // One delimiter at either end is dropped and the parts are trimmed, but other empty parts stay:
  // "||a" loses its first delimiter and still gives "" and "a".
  for (const auto& [text, parts] : std::map<std::string, Parts>{{"a|b", {"a", "b"}},
                                                                {"|a| b |", {"a", "b"}},
                                                                {"a||b", {"a", "", "b"}},
                                                                {"||a", {"", "a"}},
                                                                {" |a", {"", "a"}},
                                                                {"", {}}}) {
    EXPECT_EQ(split(text, "|"), parts) << text;
  }
  EXPECT_EQ(split("a,b", ",*"), (Parts{"a", "b"})) << "a match of nothing is no delimiter";
  EXPECT_EQ(splitFirst("K:f:g", ":"), (Parts{"K", "f:g"}));
  EXPECT_EQ(splitLast("a.b.c", "%."), (Parts{"a.b", "c"}));
  EXPECT_EQ(extractOut("name(a,f(b))", "%(", "%)"), (Parts{"name", "a,f(b)"}));
  EXPECT_EQ(extractOut("name()", "%(", "%)"), Parts{"name"});
}

TEST(Utf8, CountsCharactersAndSurvivesBadBytes) {
  EXPECT_EQ(utf8::length("aé剑🗡"), 4);
  EXPECT_EQ(utf8::encode(utf8::decode("aé剑🗡")), "aé剑🗡");
  // Two bytes of a three-byte character give two replacement characters, one for each byte.
  EXPECT_EQ(utf8::decode("a\xe5\x89"), U"a\ufffd\ufffd");
}

}  // namespace
}  // namespace zumel

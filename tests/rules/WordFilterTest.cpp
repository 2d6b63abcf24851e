/*
 * Builds a filter from a small pattern table and checks what it masks and which rows it passes
 * over.
 */
#include "rules/WordFilter.h"

#include <gtest/gtest.h>

#include "support/Fixtures.h"

namespace zumel {
namespace {

TEST(WordFilter, AppliesItsRowsByIdAndSkipsThoseThatAreNoPatterns) {
  const test::TestTables tables(
      std::map<std::string, std::string>{{"PB", "id,v\n10,b\n2,ab\n3,\n4,[x\n5,外%s*挂"}});
  const test::LogCapture log;
  const WordFilter filter(tables);
  EXPECT_TRUE(log.contains("malformed pattern [x"));

  // Row 2 runs before row 10: "ab" turns abb into *b, then "b" gives **. The other order would
  // leave a**.
  EXPECT_EQ(filter.filterText("abb"), "**");
  EXPECT_EQ(filter.filterText("卖外 挂，外挂"), "卖*，*");
  EXPECT_EQ(filter.filterText(" [x "), " [x ");
}

}  // namespace
}  // namespace zumel

/*
 * Builds tables from CSV text written in the test and checks both what each row then holds and how
 * a fault is reported. Text that cannot be used raises a ContentError whose message names the
 * table.
 */
#include "content/Tables.h"

#include <gmock/gmock.h>

#include "support/Fixtures.h"

namespace zumel::content {
namespace {

TEST(Tables, ReadQuotesCommentsAndShortRows) {
  const test::TestTables tables(std::map<std::string, std::string>{
      {"Item", "# About items.\nid,name,des\n1,\"a, \"\"b\"\"\nc\",5\" nail\n\n# 2,gone\n3,剑"}});
  EXPECT_EQ(tables.find("Item", 1)->text("name"), "a, \"b\"\nc");
  // A quote inside a value that does not begin with one is plain text.
  EXPECT_EQ(tables.find("Item", 1)->text("des"), "5\" nail");
  EXPECT_FALSE(tables.find("Item", 2));
  EXPECT_EQ(tables.find("Item", 3)->text("name"), "剑");
  // A row shorter than the header reads as empty text in its last columns.
  EXPECT_EQ(tables.find("Item", 3)->text("des"), "");
}

TEST(Tables, FaultsNameTheTableAndTheRow) {
  const std::pair<const char*, const char*> cases[] = {
      {"# Only a comment.", "Item.csv names no columns"},
      {"name\nsword", "Item.csv, the header"},
      {"id,name,name", "Item.csv, the header"},
      {"id,name\n7,a,b", "Item.csv, row 7: more values than columns"},
      {"id\n7\n8\n7", "Item.csv, row 7"},
  };
  for (const auto& fault : cases) {
    const auto make = [&] { makeDatabase({{"Item", fault.first}}); };
    EXPECT_THAT(make, testing::ThrowsMessage<ContentError>(testing::HasSubstr(fault.second)));
  }
}

}  // namespace
}  // namespace zumel::content

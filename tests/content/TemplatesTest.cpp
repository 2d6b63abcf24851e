/*
 * Expands template text against a small palette, one template to include and a fixed set of
 * variables, and checks the text that comes out or the fault that is raised. The source folder is
 * written afresh for each call, so no case can affect another.
 */
#include "content/Templates.h"

#include <gmock/gmock.h>

#include "support/Fixtures.h"

namespace zumel::content {
namespace {

std::string expand(std::string_view text) {
  const test::TempDir source;
  source.write("palette.json", R"({"gold": "#fc0", "w": 1})");
  source.write("templates/shapes/dot.svg", "{{x}}/{{fill}}/{{w}}");
  // Passing w as 10 over the palette's 1 shows which of them wins, rim shows that a value is
  // itself expanded (to the palette's gold, then to #fc0), and snake can never be finished.
  const Value variables =
      Value::object({{"w", 10}, {"off", 0}, {"rim", "{{gold}}"}, {"snake", "{{snake}}"}});
  return Templates(Plan(source.path())).expand(text, variables);
}

TEST(Templates, Expand) {
  // Arguments of an include are worked out in the caller's scope: with w=#123 x=w, x is still 10.
  // Loops count from 0, so the inner loop over i runs 0, 1 and 2 times.
  const std::pair<const char*, const char*> cases[] = {
      {"{{w}} {{ gold }} {{rim}}", "10 #fc0 #fc0"},
      {"{{2 + w * 3}} {{(w - 4) / -4}} {{w % 4}} {{sin(30) + cos(90)}}", "32 -1.5 2 0.5"},
      {"{{> shapes/dot x=w/2 fill=gold}}", "5/#fc0/10"},
      {R"({{> shapes/dot w=#123 x=w fill="a b"}})", "10/a b/#123"},
      {"{{#each i 3}}[{{#each j i}}{{i}}{{j}}{{/each}}]{{/each}}", "[][10][2021]"},
      {"{{#if w}}a{{/if}}{{#if off}}b{{/if}}{{#if absent}}{{absent}}{{/if}}", "a"},
      {"{{#each i 4}}{{#if i%2}}{{i}}{{/if}}{{/each}}", "13"},
      {"{{#unless w}}a{{/unless}}{{#unless off}}b{{/unless}}", "b"},
  };
  for (const auto& [text, expanded] : cases) EXPECT_EQ(expand(text), expanded) << text;
  EXPECT_EQ(expand("{{@rim}}"), expand("{{@gold}}"));
  EXPECT_NE(expand("{{@rim}}"), expand("{{@w}}"));
}

TEST(Templates, FaultsAreReported) {
  const std::pair<const char*, const char*> cases[] = {
      {"{{absent}}", "no variable absent"},
      {"{{gold + 1}}", "cannot work out"},
      {"{{(w}}", "cannot work out"},
      {"{{> absent}}", "no template absent"},
      {"{{w", "never closed"},
      {"{{#if w}}", "never closed"},
      {"{{#while w}}{{/while}}", "unknown block"},
      {"{{snake}}", "refers to itself"},
  };
  for (const auto& fault : cases) {
    EXPECT_THAT([&] { expand(fault.first); },
                testing::ThrowsMessage<ContentError>(testing::HasSubstr(fault.second)));
  }
}

}  // namespace
}  // namespace zumel::content

/*
 * Runs small plans against a temporary directory and counts the outputs each run makes. A new Plan
 * is built for every run, so what one run knows of the last has to come from the output directory.
 */
#include "content/Plan.h"

#include <gmock/gmock.h>

#include "base/FileLookup.h"
#include "support/Fixtures.h"

namespace zumel::content {
namespace {

// Each job writes its inputs to its output, and fails if they are "bad".
size_t run(const test::TempDir& output, const std::multimap<std::string, std::string>& jobs) {
  Plan plan({});
  for (const auto& job : jobs) {
    plan.add(job.first, job.second,
             [text = job.second] { return text == "bad" ? throw ContentError(text) : text; });
  }
  return plan.run(output.path());
}

TEST(Plan, RedoesOnlyWhatChangedOrIsGone) {
  const test::TempDir output;
  EXPECT_EQ(run(output, {{"a", "1"}, {"deep/b", "2"}}), 2);
  EXPECT_EQ(run(output, {{"a", "1"}, {"deep/b", "2"}}), 0);
  EXPECT_EQ(run(output, {{"a", "1"}, {"deep/b", "3"}}), 1);
  EXPECT_EQ(readFile(output.path() / "deep/b"), "3");

  // The input is unchanged, so it is the missing output that makes the job run again.
  fs::remove(output.path() / "a");
  EXPECT_EQ(run(output, {{"a", "1"}}), 1);
  EXPECT_FALSE(fs::exists(output.path() / "deep/b")) << "no job makes it any more";
}

TEST(Plan, WhatAFailedBuildWroteIsNotTakenForCurrent) {
  const test::TempDir output;
  run(output, {{"a", "1"}, {"b", "2"}});
  EXPECT_THAT(
      [&] {
        run(output, {{"a", "new"}, {"b", "bad"}});
      },
      testing::ThrowsMessage<ContentError>("b: bad"));
  // The failed run may already have written "new" to `a`, so the "1" of the first run must not
  // count as current.
  run(output, {{"a", "1"}, {"b", "2"}});
  EXPECT_EQ(readFile(output.path() / "a"), "1");
}

TEST(Plan, RefusesTwoSourcesForOneOutput) {
  EXPECT_THROW(run(test::TempDir(), {{"a", "1"}, {"a", "2"}}), ContentError);
}

}  // namespace
}  // namespace zumel::content

/*
 * Checks signals, the log, file lookup and weighted picks by what they leave behind, such as a
 * string of calls or the text of a file. The log tests depend on their scopes, since a LogFile or
 * a capture takes effect while it lives.
 */
#include <gmock/gmock.h>

#include "base/FileLookup.h"
#include "base/MathUtil.h"
#include "base/Random.h"
#include "base/Subscription.h"
#include "support/Fixtures.h"

namespace zumel {
namespace {

TEST(Signal, SurvivesWhatItsListenersDoToIt) {
  auto signal = std::make_unique<Signal<>>();
  std::string calls;
  Subscription a, b, c, late;
  // The first round gives "ac": a cancels itself and b, which is then skipped, and the listener
  // added meanwhile waits for the next round. The second gives "cL".
  a = signal->connect([&] {
    a.cancel();
    b.cancel();
    late = signal->connect([&] {
      // Destroys the signal while it is calling this very listener, which must stay alive to add
      // its letter.
      signal.reset();
      calls += 'L';
    });
    calls += 'a';
  });
  b = signal->connect([&] { calls += 'b'; });
  c = signal->connect([&] { calls += 'c'; });

  (*signal)();
  (*signal)();
  EXPECT_EQ(calls, "accL");
  EXPECT_FALSE(c.active());
}

TEST(Log, WritesValuesAsTheyAreAndMissingDataOnce) {
  const test::LogCapture log;
  // The null value leaves neither text nor a second space, and the percent sign and braces are not
  // taken as a format.
  logPrint("a", Value(), 3, "100%s {}");
  logMissing("picture", "x.png");
  logMissing("picture", "x.png");
  EXPECT_EQ(log.text(), " a 3 100%s {}\nmissing picture: x.png\n");
}

// The console shows what the user must mend; the file keeps everything, a line per call, and
// starts afresh when it grows too long.
TEST(Log, KeepsAFileThatTurnsOverAndShowsOnlyNotices) {
  const test::TempDir dir;
  const auto file = dir.path() / "state" / "client.log";
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  {
    // With a limit of 24 bytes the file turns over twice. The first two lines take 14, so the
    // notice of 23 moves them to ".1", and the last line of 9 then moves the notice there in their
    // place.
    const LogFile log(file, false, 24);
    logPrint("one", 1);
    logPrint("two", 2);
    logMissing("picture", "x.png");
    logPrint("three", 3);
  }
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "missing picture: x.png\n");
  EXPECT_EQ(readFile(file.string() + ".1"), "missing picture: x.png\n");
  EXPECT_EQ(readFile(file), " three 3\n");

  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  {
    const LogFile log(file, true);
    logNotice("no server");
  }
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "no server\n");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(readFile(file), " three 3\nno server\n");
}

// Two windows at once each keep a log of their own, and a name is free again once its holder ends.
TEST(Log, KeepsAFileForEachHolderAtOnce) {
  const test::TempDir dir;
  const auto file = dir.path() / "client.log", second = dir.path() / "client-2.log";
  {
    const LogFile first(file);
    logPrint("first");
    {
      const LogFile other(file, false, 16);
      EXPECT_EQ(other.path(), second);
      logPrint("second");
      logPrint("turned over");
      EXPECT_EQ(other.path(), second) << "a file that turns over keeps its name";
    }
    logPrint("first again");
    const LogFile third(file);
    EXPECT_EQ(third.path(), second);
  }
  EXPECT_EQ(readFile(file), " first\n first again\n");
  EXPECT_EQ(readFile(second.string() + ".1"), " second\n");
  EXPECT_EQ(readFile(second), " turned over\n");
  EXPECT_EQ(LogFile(file).path(), file);
}

TEST(Log, TakesWhatALibraryWritesToStandardError) {
  testing::internal::CaptureStderr();
  const test::LogCapture log;
  {
    const StandardErrorToLog complaints;
    // The second line has no line end, so it must reach the log, with one added, by the time
    // complaints goes out of scope.
    std::fputs("cannot find card '0'\nUnknown PCM default", stderr);
  }
  std::fputs("after\n", stderr);
  EXPECT_EQ(log.text(), "cannot find card '0'\nUnknown PCM default\n");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "after\n");
}

TEST(FileLookup, StaysInsideItsFolder) {
  const test::TempDir dir;
  const auto secret = dir.write("secret", "!");
  dir.write("content/res/a..b", "ok");
  const FileLookup files(dir.path() / "content");

  EXPECT_EQ(files.read("res/a..b"), "ok");
  // The last name has a null byte inside, kept by the explicit length of 13. Cut at that byte it
  // would name the existing file.
  for (const std::string& name :
       {secret.string(), {"../secret"}, {"res/../../secret"}, {"res"}, {"res/a..b\0.png", 13}}) {
    EXPECT_FALSE(files.find(name)) << name;
  }
}

TEST(Random, PicksByWeight) {
  Random random(1);
  IdMap<int> picks;
  // A negative weight counts as zero, so the sum is 4 and "a" gets about a quarter of the 4000
  // picks. The fixed seed makes the counts repeatable.
  for (int i = 0; i < 4000; ++i)
    ++picks[MathUtil::randomIndex(random, {{"a", 1}, {"b", -3}, {"c", 3}}).value()];
  EXPECT_NEAR(picks["a"], 1000, 100);
  EXPECT_EQ(picks["b"], 0);
  EXPECT_FALSE(MathUtil::randomIndex(random, {{"a", 0}}));
}

}  // namespace
}  // namespace zumel

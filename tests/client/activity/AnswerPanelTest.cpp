/*
 * Plays the daily quiz on a simulated clock and checks its countdown, its grades, its report to
 * the server and the ways a run can end. openQuiz takes 0.4 s, the first question is up 2.1 s
 * later, and a question left alone lasts ten seconds; the waits in the tests are built from these
 * figures. The right answer is looked up in the sample templates, so no test depends on which
 * questions are drawn.
 */
#include <gmock/gmock.h>

#include "client/activity/AnswerPanel.h"
#include "clients/TestClient.h"
#include "engine/Engine.h"
#include "engine/Scancode.h"
#include "support/Fixtures.h"

namespace zumel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* ready = "res/icon/game/ready.png";

struct AnswerPanelTest : testing::Test {
  // answerNum counts the runs already used today: 9 leaves the tenth to play, and a derived
  // fixture can pass 10 to start with none left.
  explicit AnswerPanelTest(int answerNum = 9) {
    client.enterScene(Value::object({{"answerNum", answerNum}}));
    client.takeRequests();
  }
  void openQuiz() {
    client.core().screens.open("AnswerPanel");
    client.wait(0.4);
  }
  // The choice that is right for the question shown, or the other one.
  const char* choice(bool right) const {
    for (const std::string& text : client.texts()) {
      if (!text.starts_with("Q. ")) continue;
      for (const Row* row : test::sampleContent().templates.getTemplate("Answer")) {
        // The first answer has to match as well, which tells apart rows that share the same
        // question.
        if ("Q. " + row->text("question") == text && client.shows("A. " + row->text("answer1"))) {
          // A row whose right is "1" gives A1 when the right choice is wanted and B1 when the
          // wrong one is; for a row with another value the two swap.
          return (row->text("right") == "1") == right ? "res/ui/game/answer/A1.png"
                                                      : "res/ui/game/answer/B1.png";
        }
      }
    }
    // Throwing makes a call between two questions fail the test instead of tapping a guessed
    // answer.
    throw std::runtime_error("no question is shown");
  }

  test::ScriptedClient client;
};

TEST_F(AnswerPanelTest, ARunCountsDownAsksTenQuestionsAndReportsTheRightOnes) {
  openQuiz();
  EXPECT_THAT(client.row("本日剩余答题轮数("), ElementsAre("本日剩余答题轮数(", "10", "/10)次"))
      << "the tenth run of the day";
  client.wait(0.5);
  EXPECT_TRUE(client.findImage(ready));
  client.wait(0.8);
  EXPECT_TRUE(client.findImage("res/icon/game/go.png"));
  client.wait(0.8);
  client.saveGallery("AnswerPanel");

  for (int question = 1; question <= 10; ++question) {
    client.wait(0.1);
    // Seven right and three wrong: the report must carry the 7, and the 52500 gold further down is
    // 7 * 5000 * 1.5.
    const bool right = question <= 7;
    client.tapImage(choice(right));
    EXPECT_TRUE(client.findImage(right ? "res/icon/game/perfect.png" : "res/icon/game/bad.png"));
    client.tapImage("res/ui/game/answer/A1.png");  // Ignored while the grade shows.
    client.wait(1.5);
  }
  const auto requests = client.takeRequests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_THAT(requests[0], testing::StartsWith(R"(["gameDoAnswer", 7, 1.)"))
      << "ten answers of about 0.1 s";
  EXPECT_TRUE(client.shows("金币: 52500")) << "5000 a right answer at level 1, fast";
  client.wait(0.8);
  client.saveGallery("AnswerRewardPanel");

  client.tapText("确定");
  client.wait(0.4);
  EXPECT_FALSE(client.core().screens.isOpen("AnswerPanel"));
  EXPECT_FALSE(client.core().screens.isOpen("AnswerRewardPanel"));
}

// The clock counts its calls: 17 of them are 283 ms, 18 are 300.000006 ms.
TEST_F(AnswerPanelTest, AnAnswerIsGradedByTheCallsOfTheClock) {
  openQuiz();
  // A call stands for a sixtieth of a second, so 30 calls are 500 ms and 60 are a full second. 17
  // and 18 lie on either side of the border between the first two grades.
  const std::pair<int, const char*> grades[] = {
      {17, "perfect"}, {18, "cool"}, {30, "nice"}, {60, "okay"}};
  // Names the icon that must be gone before the next question counts as asked: first the go icon,
  // then the last grade. The lambda holds it by reference and so follows each change.
  std::string shown = "res/icon/game/go.png";
  const auto asked = [&] {
    return client.shows("Q. ") && !client.findImage(shown) && !client.findImage(ready);
  };
  for (const auto& [calls, grade] : grades) {
    ASSERT_TRUE(client.waitUntil(asked));
    // The clock has made its first call in the step that asked the question.
    for (int call = 1; call < calls; ++call) client.step();
    client.tapImage(choice(true));
    shown = "res/icon/game/" + std::string(grade) + ".png";
    EXPECT_TRUE(client.findImage(shown)) << calls;
  }
}

TEST_F(AnswerPanelTest, AQuestionLeftAloneEndsTheRunWithTheFallbackTime) {
  openQuiz();
  client.wait(2.1 + 10.1);
  EXPECT_THAT(client.takeRequests(), ElementsAre(R"(["gameDoAnswer", 0, 40])"));
  EXPECT_TRUE(client.shows("0ms") && client.shows("金币: 0"));
}

// The result goes by a key as by its button, and only while it shows.
TEST_F(AnswerPanelTest, TheResultGoesByEscapeOrAContinueKey) {
  const auto press = [this](Scancode key) {
    client.engine().keyChanged(key, true);
    client.engine().keyChanged(key, false);
    client.wait(0.4);
  };
  for (const Scancode key : {Scancode::Escape, Scancode::Enter, Scancode::Space, Scancode::J}) {
    // No new answerNum is pushed after a run, so the quiz can be opened once for each of the four
    // keys.
    openQuiz();
    if (key != Scancode::Escape) press(key);
    EXPECT_TRUE(client.core().screens.isOpen("AnswerPanel")) << "no result to take away yet";
    client.wait(2.1 + 10.1);
    ASSERT_TRUE(client.core().screens.isOpen("AnswerRewardPanel"));
    press(key);
    EXPECT_FALSE(client.core().screens.isOpen("AnswerRewardPanel")) << static_cast<int>(key);
    EXPECT_FALSE(client.core().screens.isOpen("AnswerPanel")) << static_cast<int>(key);
  }
}

// Closing or opening again starts over: nothing of the old run is left to report.
TEST_F(AnswerPanelTest, ARunThatIsBrokenOffSendsNothing) {
  openQuiz();
  client.wait(2.2);
  // Opening again while a question is up restarts the countdown, so the tap that follows must not
  // count as an answer.
  client.core().screens.open("AnswerPanel");
  client.tapImage("res/ui/game/answer/A1.png");
  client.wait(0.9);
  EXPECT_TRUE(client.findImage(ready)) << "the countdown began again";
  // This ends about 10.9 s after the restart, while the question would run out near 12.5 s. The
  // screen is thus closed in the middle of a question, and the 12 s after that would bring any
  // late report to light.
  client.wait(10);
  client.tapImage("res/ui/common/close3.png");
  client.wait(12);
  EXPECT_THAT(client.takeRequests(), IsEmpty());

  openQuiz();
  client.game().logout();
  client.wait(13);
  EXPECT_THAT(client.takeRequests(), IsEmpty());
}

struct QuizUsedUpTest : AnswerPanelTest {
  QuizUsedUpTest() : AnswerPanelTest(10) {}
};

TEST_F(QuizUsedUpTest, TheTenthRunOfTheDayIsTheLast) {
  client.core().screens.open("AnswerPanel");
  EXPECT_TRUE(client.shows("本日答题次数已用完"));
  EXPECT_FALSE(client.core().screens.isOpen("AnswerPanel"));
}

}  // namespace
}  // namespace zumel

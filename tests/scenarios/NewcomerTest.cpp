/*
 * Plays the opening of the game with a player who follows only what the screen offers. followUntil
 * repeats a turn of waiting, testing the goal and letting act make one move, while follow records
 * the label of each arrow it obeys. The test chains such goals, checks the labels gathered so far,
 * and ends by claiming the first goals by hand.
 */
#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include "client/guide/GuideArrow.h"
#include "clients/Fighter.h"
#include "engine/Text.h"
#include "scenarios/Gamer.h"

namespace zumel {
namespace {

// Knows nothing of the game: taps what prompts, speaks or is pointed at, and otherwise waits.
class Newcomer : public test::Gamer {
 public:
  using Gamer::Gamer;

  // Answers false when left standing with nothing to follow, or led in circles.
  bool followUntil(const std::function<bool()>& arrived) {
    // At 0.6 seconds a turn, 40 idle turns in a row give up after 24 seconds, and 1000 turns end a
    // circle of taps after 600. A move sets idle back to 0.
    for (int turn = 0, idle = 0; turn < 1000 && idle < 40; ++turn) {
      wait(0.6);
      if (arrived()) return true;
      idle = act() ? 0 : idle + 1;
    }
    return false;
  }

  std::vector<std::string> followed;  // The arrows' labels.

 private:
  // Makes at most one move, the first that applies, and answers whether there was one. The order
  // matters: a battle comes before everything, and prompts and dialogue come before the arrow.
  bool act() {
    if (test::Fighter fighter(*this); fighter.scene()) return fighter.play();
    for (const std::string prompt : {"equip", "skill", "guideBack"}) {
      if (tapIf(findImage("res/ui/guide/" + prompt + ".png"))) return true;
    }
    // Near its edge, since a dialogue may have opened over the strip.
    if (core().screens.isOpen("StoryPanel")) return tap(Point{150, 150}), true;
    if (const GuideArrow* arrow = find<GuideArrow>()) return follow(*arrow), true;
    if (core().screens.isOpen("NpcPanel")) {
      // Finished quests come before new ones: a reward is claimed before a quest is accepted. With
      // none of these texts shown, control falls through to the last case.
      for (const char* text : {"领取奖励", "接受任务", "(可提交)", "(可接受)"}) {
        if (tapIf(findText(text))) return true;
      }
    }
    return core().screens.isOpen("CharPanel") &&
           tapIf(core().anchors.find("CharPanel.panel.closeBtn"));
  }

  void follow(const GuideArrow& arrow) {
    // Relies on the arrow's first child being its Text, as the cast is unchecked. The label is
    // stored before the tap, which may take the arrow away.
    followed.push_back(static_cast<const Text&>(*arrow.children().front()).text());
    // Aims 25 past the arrow's right edge at half its height: an arrow 100 by 40 gives (125, 20),
    // which toStage turns into stage coordinates.
    tap(arrow.toStage()({arrow.width() + 25, arrow.height() / 2}));
  }

  bool tapIf(const Node* node) {
    if (node) tap(*node);
    return node;
  }
};

TEST(Newcomer, IsLedFromTheWelcomeThroughTheDungeonsIntoNewWeaponsAndOnToTheNextTown) {
  test::TestServer server;
  Newcomer player(server);
  player.logIn("lan", "secret");
  ASSERT_TRUE(player.waitUntil([&] { return player.findImage("res/ui/create/create01.png"); }));
  player.tapImage("res/ui/create/create01.png");
  player.waitForTown();
  player.wait(0.5);
  EXPECT_TRUE(player.shows("欢迎【" + player.player().text("name") + "】"));
  player.saveGallery("WelcomePanel");
  player.tapText("立即领取");
  player.saveGallery("GuideArrow");

  const PlayerRecord& record = player.player();
  // The returned check outlives this call, so quality is captured by copy; a reference to the
  // parameter would dangle.
  const auto wields = [&](char quality) {
    return [&, quality] { return record.get("b_equip", 1)["id"].text().ends_with(quality); };
  };
  // Streamed after an assertion, it runs only when that assertion fails, and then tells what was
  // on the screen and how the quests stood.
  const auto where = [&] {
    return fmt::format("{} at {}", fmt::join(player.texts(), " | "),
                       record.get("b_quest").describe());
  };
  ASSERT_TRUE(player.followUntil(wields('2'))) << where();
  EXPECT_THAT(player.followed, testing::IsSupersetOf({"点击寻路", "选择任务", "点击这里"}));

  ASSERT_TRUE(player.followUntil(wields('3'))) << where();
  // followed is not cleared between goals, so this looks at all labels since the start, in any
  // order and with others among them.
  EXPECT_THAT(player.followed,
              testing::IsSupersetOf({"换上新武器", "选择角色", "点击武器", "点击装备"}));
  ASSERT_TRUE(player.followUntil([&] { return record.text("scene") == "2"; })) << where();
  EXPECT_GE(record.get("b_skill").size(), 5);

  ASSERT_TRUE(player.followUntil([&] { return player.core().screens.isOpen("NpcPanel"); }));
  player.core().screens.close("NpcPanel");
  player.tap(*player.core().anchors.find("MainUI.goalBtn"));
  player.wait(0.4);
  for (const char* card : {"达到2级", "披挂上阵", "初战告捷", "技多不压身"}) {
    player.tapText(card);
    player.tapText("领取奖励");
    player.wait(0.2);
  }
  player.tapText("领取宝箱");
  EXPECT_TRUE(player.waitUntil([&] { return player.shows("第二阶段"); })) << where();
}

}  // namespace
}  // namespace zumel

/*
 * Puts the win and lose panels that close a ladder fight straight on a scripted client's stage,
 * with no fight behind them, and reads them as a player would. Each case makes its own client,
 * hands the panel a BattleSummary and a callback, and learns from the callback alone that the
 * panel was left.
 */
#include "client/fight/BattleLadderPanel.h"

#include <gmock/gmock.h>

#include "clients/TestClient.h"
#include "engine/Engine.h"
#include "engine/Scancode.h"

namespace zumel {
namespace {

using testing::ElementsAre;

// The time is rounded up to whole seconds, and the hardest cast, being negative, towards zero.
TEST(BattleLadderPanel, ShowsTheFightsFiguresAsPlayersReadThem) {
  // 61'200 ms is 61.2 s, which goes up to 62 and reads 01:02. A cast of -0.5 loses its fraction
  // and must read 0, with no minus sign.
  const struct {
    BattleSummary summary;
    const char *time, *damage;
  } cases[] = {
      {{61'200, 7, -123.4}, "01:02", "123"},
      {{1'001, 0, -0.5}, "00:02", "0"},
      {{0, 0, 0}, "00:00", "0"},
      {{600'000, 42, -98'765}, "10:00", "98765"},
  };
  for (const auto& [summary, time, damage] : cases) {
    SCOPED_TRACE(time);
    test::ScriptedClient client;
    bool left = false;
    client.engine().stage().add<BattleWinPanel>(summary, [&] { left = true; });
    // The button is tapped only after the panel has come down; the other test shows that a press
    // at 0.5 s is still ignored.
    client.wait(1.2);
    EXPECT_THAT(client.row("最高伤害:"), ElementsAre("最高伤害:", damage));
    EXPECT_THAT(client.row("最高连击:"),
                ElementsAre("最高连击:", std::to_string(summary.maxCombo)));
    EXPECT_THAT(client.row("战斗时间:"), ElementsAre("战斗时间:", time));
    client.tapImage("res/others/okUp.png");
    EXPECT_TRUE(left);
  }
}

// A player who fights by keys leaves by keys as well, once the panel is down; the skill keys do not
// leave.
TEST(BattleLadderPanel, LeavesByTheKeysThatGoOnAndByNoOther) {
  const struct {
    Scancode key;
    bool leaves;
  } cases[] = {{Scancode::Space, true},       {Scancode::Enter, true}, {Scancode::J, true},
               {Scancode::KeypadEnter, true}, {Scancode::K, false},    {Scancode::Escape, false}};
  for (const auto& [key, leaves] : cases) {
    SCOPED_TRACE(static_cast<int>(key));
    test::ScriptedClient client;
    int left = 0;
    client.engine().stage().add<BattleLosePanel>(BattleSummary{}, [&] { ++left; });
    client.engine().keyChanged(key, true);
    client.engine().keyChanged(key, false);
    client.wait(0.5);
    client.engine().keyChanged(key, true);
    client.engine().keyChanged(key, false);
    EXPECT_EQ(left, 0) << "the last blow's key, as the panel comes down";
    client.wait(0.7);
    // A release without a press before it, so a panel that acted on the key going up would be
    // caught here.
    client.engine().keyChanged(key, false);
    EXPECT_EQ(left, 0) << "a key let go is no press";
    client.engine().keyChanged(key, true);
    EXPECT_EQ(left, leaves ? 1 : 0);
  }
}

}  // namespace
}  // namespace zumel

/*
 * Checks the attention marks on menu buttons by planting an item under an anchor name, pushing
 * character fields or dispatching events, and reading back its count, hint mark or shine. The
 * tests share a fixture whose client starts with a level 5 character and vip 0. The item has to be
 * planted before the push, since the reference kept to it is what the checks read afterwards.
 */
#include <gmock/gmock.h>

#include "client/guide/GuideClient.h"
#include "data/Content.h"
#include "ui/MenuItemForGuide.h"
#include "ui/UIConfig.h"

namespace zumel {
namespace {

struct Badges : testing::Test {
  // In place of whatever button the sample game has under that name.
  const Attention& button(const char* name) {
    auto& item = client.core().mainView->add<MenuItemForGuide>(skin("close1"));
    client.core().anchors.add(name, item);
    return item;
  }

  test::GuideClient client{Value::object({{"level", 5}, {"vip", 0}})};
};

TEST_F(Badges, CountWhatIsLeft) {
  const auto summons = [&](int hoursAgo) {
    return Value::object({{"normal", 2}, {"super", client.clock().seconds() - hoursAgo * 3600}});
  };
  // The count is not always the field itself. An appleNum of 3 leaves 2 and 5 leaves 0, while a
  // dragonNum of 7 shows as 7. In b_petExchange, normal 2 counts 2, and super adds one once its
  // time lies 72 hours back; at 71 hours the count is still 2.
  const struct {
    const char *anchor, *field;
    Value value;
    int count;
  } cases[] = {{"NewsMenu.10", "appleNum", 3, 2},
               {"NewsMenu.10", "appleNum", 5, 0},
               {"MainMenuToy.4", "rideNum", 2, 1},
               {"MainMenuToy.20", "dragonNum", 7, 7},
               {"NewsMenu.11", "b_petExchange", summons(71), 2},
               {"NewsMenu.11", "b_petExchange", summons(72), 3}};
  for (const auto& [anchor, field, value, count] : cases) {
    const Attention& item = button(anchor);
    client.push(field, value);
    EXPECT_EQ(item.num(), count) << field << ' ' << value;
  }
}

TEST_F(Badges, TheRewardEntrySumsItsTwoTabs) {
  const Attention &daily = button("RewardPanel.btn1"), &login = button("RewardPanel.btn2");
  const Attention& entry = button("NewsMenu.12");
  // A loginReward of 0 counts 1 on the login tab and alive 50 with aliveOpen 1 counts 1 on the
  // daily tab, so the entry shows 1 + 1 = 2.
  client.push("loginReward", 0);
  client.push("alive", 50);
  client.push("aliveOpen", 1);
  EXPECT_EQ(std::tuple(daily.num(), login.num(), entry.num()), std::tuple(1, 1, 2));
  client.push("loginReward", 1);
  EXPECT_EQ(entry.num(), 1);
}

TEST_F(Badges, HintsAndShinesFollowTheirFieldsButTheConstellationsStays) {
  const Attention &skills = button("MainMenuToy.3"), &stars = button("MainMenuToy.6");
  const Attention &seven = button("MainUI.sevenBtn"), &diamonds = button("MainUI.diaBtn");
  const auto signs = [&] {
    return std::tuple(skills.marked(), stars.marked(), seven.shining(), diamonds.shining());
  };

  // Track 1 stands at 5, equal to the character's level, so even 100,000 holyMoney raises no mark.
  client.push("b_holywar", Value().set(1, 5));
  client.push("holyMoney", 100'000);
  EXPECT_FALSE(stars.marked()) << "the track is at the character's level";

  client.push("b_holywar", 2, 1);
  // The price is read from the content, so the boundary moves with it. The comparison is strict:
  // exactly cost gives no mark, cost + 1 does.
  const double cost = client.core().content.templates.get("Holywar", 2)->number("cost2");
  for (const double money : {1.0, cost}) {
    client.push("holyMoney", money);
    EXPECT_FALSE(stars.marked()) << money << " does not exceed the cost of the second star";
  }

  client.push("skillMoney", 1000);
  client.push("holyMoney", cost + 1);
  client.push("sevenReward", 0);
  client.core().events.dispatch("DiamondReady");
  EXPECT_EQ(signs(), std::tuple(true, true, true, true));

  // Each cause is withdrawn in turn, yet only three signs go out; the mark on stars stays although
  // holyMoney is back at 0.
  client.push("skillMoney", 0);
  client.push("holyMoney", 0);
  client.push("sevenReward", 1);
  client.core().events.dispatch("DiamondWait");
  EXPECT_EQ(signs(), std::tuple(false, true, false, false));
}

}  // namespace
}  // namespace zumel

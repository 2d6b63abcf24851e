/*
 * Feeds scripted server messages to a logged-in client and checks what the guild data makes of
 * them: the ranked directory, the ordered member and application lists, and the events raised on
 * the way. The fixture logs in as player 1 of guild 5 and records eight guild events as text, so a
 * test can compare both the state and the exact order of notifications. Tests call take() to drop
 * the events of their setup before the step they examine.
 */
#include "client/guild/GuildModel.h"

#include <gmock/gmock.h>

#include "client/chat/ChatFeature.h"
#include "client/guild/EventNames.h"
#include "client/guild/GuildFeature.h"
#include "client/shell/Session.h"
#include "clients/TestClient.h"

namespace zumel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The owner is always "7", so member 7 sorts first wherever it is listed, whatever its level. The
// exp may be a number or text.
Value guild(int id, const Value& exp, const char* name = "公会") {
  return Value::object({{"id", id}, {"name", name}, {"exp", exp}, {"num", 3}, {"owner", "7"}});
}

// The id keeps the form it is given, which lets tests mix 7 and "30" in one list.
Value member(const Value& id, int level) {
  return Value::object({{"id", id}, {"name", "成员" + Value(id).text()}, {"level", level}});
}

struct GuildModelTest : testing::Test {
  GuildModelTest() {
    client.enterScene(Value::object({{"id", "1"}, {"name", "我"}, {"guild", "5"}}));
    // Subscribing comes after enterScene, so events raised while entering are not in heard.
    for (const auto name :
         {EventConfig::OnGuildList, EventConfig::OnGuildData, EventConfig::OnGuildMember,
          EventConfig::OnApplyData, EventConfig::Gnum, EventConfig::Gb_member, EventConfig::Gowner,
          EventConfig::OnGuildExit}) {
      subscriptions.push_back(client.core().events.add(name, [this, name](const Event& event) {
        // Map and null values leave the bare event name and others add their text: a changed num
        // is heard as "Gnum 4", a changed member record as "Gb_member".
        heard.push_back(std::string(name) + (event.value.isMap() || event.value.isNull()
                                                 ? ""
                                                 : ' ' + event.value.text()));
      }));
    }
  }
  GuildFeature& guilds() { return client.guilds(); }
  // Hands over what was heard and leaves the list empty, so two calls never report the same event.
  std::vector<std::string> take() { return std::exchange(heard, {}); }
  std::vector<std::string> memberIds() {
    std::vector<std::string> ids;
    // A member who is online gets a plus sign: "8+" is online, "8" is not.
    for (const Value& each : guilds().model.getMemberList())
      ids.push_back(each["id"].text() + (each["on"].truthy() ? "+" : ""));
    return ids;
  }
  std::vector<std::string> ranked() {
    std::vector<std::string> names;
    for (const Guild* each : guilds().guilds.getDataList())
      names.push_back(each->getData()["rank"].text() + ' ' + each->getData()["name"].text());
    return names;
  }

  // Declared before subscriptions, so it is destroyed after them and they end while the client
  // still exists.
  test::ScriptedClient client;
  std::vector<Subscription> subscriptions;
  std::vector<std::string> heard;
};

TEST_F(GuildModelTest, AsksWhoIsOnlineAtLogin) {
  EXPECT_THAT(client.takeRequests(), testing::Contains(R"(["gOnline"])"));
}

TEST_F(GuildModelTest, TheDirectoryRanksByExperienceAndKeepsEachGuildOnce) {
  EXPECT_THAT(ranked(), IsEmpty());
  // The exp values 50, "300" and 120 mix numbers and text but rank as numbers: 300, 120, 50.
  // Compared as text, "50" would come first.
  client.receive("onGuildList", Value::object({{"1", guild(1, 50, "甲")},
                                               {"2", guild(2, "300", "乙")},
                                               {"3", guild(3, 120, "丙")}}));
  EXPECT_THAT(take(), ElementsAre("OnGuildList"));
  EXPECT_THAT(ranked(), ElementsAre("1 乙", "2 丙", "3 甲"));

  // A later list is merged into the directory instead of replacing it: guilds 2 and 3 stay. With
  // guild 1 at 500 and guild 2 at 10, the order becomes 500, 120, 10, still three entries.
  client.receive("onGuildList", Value::object({{"1", guild(1, 500, "甲")}}));
  client.receive("onGuildData", guild(2, 10, "乙"));
  EXPECT_THAT(take(), ElementsAre("OnGuildList", "OnGuildData 2", "OnGuildList"));
  EXPECT_THAT(ranked(), ElementsAre("1 甲", "2 丙", "3 乙"));
  EXPECT_EQ(guilds().guilds.size(), 3);
}

TEST_F(GuildModelTest, AChangeOfTheOwnGuildRaisesItsFieldEventAndOfAnotherTheList) {
  // The second argument carries the player's own guild, which joins the directory as guild 5
  // although the first argument lists only guild 4.
  client.receive("onGuildList", Value::object({{"4", guild(4, 0)}}), guild(5, 0));
  take();
  client.receive("onGuildChange", 5, "num", 4);
  client.receive("onGuildChange", "4", "num", 4);
  client.receive("onGuildChange", 5, Value::array({"b_member", 9}), member(9, 3));
  // A path one step deeper than a member record raises no event, and the member's level stays 3.
  client.receive("onGuildChange", 5, Value::array({"b_member", 9, 1}), 1);  // a bad key
  EXPECT_THAT(take(), ElementsAre("Gnum 4", "OnGuildList", "Gb_member"));
  const Guild& own = *guilds().guilds.get("5");
  EXPECT_EQ(own.getData()["num"], 4);
  // The member was stored under the number 9 and is found under the text "9".
  EXPECT_EQ(own.get(Value::array({"b_member", "9"}))["level"], 3);
  EXPECT_TRUE(own.get(Value::array({"b_apply", "9"})).isNull());
}

// The leader first, then the highest level; ids compare as text whatever form they come in.
TEST_F(GuildModelTest, MembersAreListedLeaderFirstAndFollowPresence) {
  client.receive("onGuildList", Value::object(), guild(5, 0));
  client.receive("ongOnline", Value::object({{"8", true}}),
                 Value::array({member("30", 30), member(7, 60), member("8", 80)}));
  EXPECT_THAT(memberIds(), ElementsAre("7", "8+", "30"));
  take();

  client.receive("ON", Value::object({{"id", 30}, {"name", "成员30"}}));
  client.receive("OFF", 8);
  // Nobody has id 99, so this raises nothing: three messages give two OnGuildMember events.
  client.receive("OFF", 99);
  EXPECT_THAT(memberIds(), ElementsAre("7", "8", "30+"));
  EXPECT_THAT(take(), ElementsAre("OnGuildMember", "OnGuildMember"));

  client.receive("ongMember", false, member(31, 90));
  // The number 31 and the text "31" are one member, so the entry is updated to level 91 and
  // online, not doubled.
  client.receive("ongMember", true, member("31", 91));  // the same member again
  EXPECT_THAT(memberIds(), ElementsAre("7", "31+", "8", "30+"));

  client.receive("onGuildChange", 5, "owner", "30");
  EXPECT_THAT(take(), testing::Contains("Gowner 30"));
  // The new leader 30 passes 31 at level 91, and the former leader 7 drops to its place by level,
  // 60, behind 8 at 80.
  guilds().model.sortMembers();
  EXPECT_THAT(memberIds(), ElementsAre("30+", "31+", "8", "7"));
}

// Of two members of one level, the later one in the server's list, or the newer, stands higher.
TEST_F(GuildModelTest, EqualLevelsShowTheLaterMemberHigher) {
  client.receive("onGuildList", Value::object(), guild(5, 0));
  client.receive("ongOnline", Value::object(),
                 Value::array({member(11, 30), member(12, 30), member(13, 50), member(7, 1)}));
  EXPECT_THAT(memberIds(), ElementsAre("7", "13", "12", "11"));
  client.receive("ongMember", false, member(14, 30));
  EXPECT_THAT(memberIds(), ElementsAre("7", "13", "14", "12", "11"));
}

TEST_F(GuildModelTest, ApplicationsComeFromTheOwnGuildHighestLevelFirst) {
  Value own = guild(5, 0);
  // The keys a, b and c differ from the applicants' ids; the order comes from the levels alone.
  own.set("b_apply",
          Value::object({{"a", member(11, 12)}, {"b", member(12, 40)}, {"c", member(13, 25)}}));
  client.receive("onGuildList", Value::object(), own);
  EXPECT_THAT(take(), ElementsAre("OnGuildList", "OnGuildData 5", "OnGuildList", "OnApplyData"));
  std::vector<int> levels;
  for (const Value& each : guilds().model.getApplyDataList())
    levels.push_back(each["level"].integer());
  EXPECT_THAT(levels, ElementsAre(40, 25, 12));
}

// Whoever leaves a guild keeps none of its people on the screens.
TEST_F(GuildModelTest, LeavingTheGuildEmptiesItsLists) {
  Value own = guild(5, 0);
  own.set("b_apply", Value::object({{"11", member(11, 12)}}));
  client.receive("onGuildList", Value::object(), own);
  client.receive("ongOnline", Value::object(), Value::array({member(7, 60), member(1, 5)}));
  take();
  // An empty guild field means leaving. The exit is announced first, then the two emptied lists.
  client.push("guild", "");
  EXPECT_FALSE(guilds().logic.hasGuild());
  EXPECT_THAT(memberIds(), IsEmpty());
  EXPECT_THAT(guilds().model.getApplyDataList(), IsEmpty());
  EXPECT_THAT(take(), ElementsAre("OnGuildExit", "OnGuildMember", "OnApplyData"));
}

// A login of its own: the next account hears nothing of the last one's guild, nor twice of its own.
TEST_F(GuildModelTest, ASecondLoginStartsClean) {
  client.receive("onGuildList", Value::object({{"4", guild(4, 0)}}), guild(5, 0));
  client.receive("ongOnline", Value::object(), Value::array({member(7, 60)}));
  // This count includes the fixture's eight subscriptions, which are cleared before the second
  // count, hence listeners - 8. Adding an event name to the fixture changes that number too.
  const size_t listeners = client.core().events.listenerCount();
  client.game().logout();
  client.wait(1);
  client.enterScene(Value::object({{"id", "2"}, {"name", "他"}}));
  subscriptions.clear();
  EXPECT_EQ(client.core().events.listenerCount(), listeners - 8);
  EXPECT_EQ(client.guilds().guilds.size(), 0);
  EXPECT_THAT(memberIds(), IsEmpty());
  client.receive("ongOnline", Value::object(), Value::array({member(9, 6)}));
  EXPECT_THAT(memberIds(), ElementsAre("9"));
}

TEST(GuildLogicTest, AbsentGuildMeansNone) {
  test::ScriptedClient client;
  // There is no guild field at all here, which counts as having none, just like an empty one. An
  // application is recognised by its guild's key in b_gapply.
  client.enterScene(Value::object({{"id", "1"}, {"b_gapply", Value::object({{"3", true}})}}));
  const GuildLogic& logic = client.guilds().logic;
  EXPECT_FALSE(logic.hasGuild());
  EXPECT_TRUE(logic.isApplied("3"));
  EXPECT_FALSE(logic.isApplied("4"));
}

}  // namespace
}  // namespace zumel

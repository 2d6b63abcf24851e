/*
 * Works the guild screen as a player would, tapping captions and images, and compares the texts
 * shown and the requests sent. The fixture enters with or without a guild, delivers the directory
 * and, for a guild, its members, then throws away the requests made so far, so each test sees only
 * its own. Server answers are played by hand through receive and push; a tap alone brings none.
 * Saved gallery images accompany the checks at notable states.
 */
#include "client/guild/GuildPanel.h"

#include <gmock/gmock.h>

#include "client/guild/GuildFeature.h"
#include "clients/TestClient.h"
#include "ui/Button.h"
#include "ui/PopupTip.h"

namespace zumel {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// The derived fields differ from member to member: level 50 gives a gexp of 1500, and 1 + id % 3
// keeps job within 1 to 3, so id 22 gets 2.
Value member(int id, const char* name, int level, int power) {
  return Value::object({{"id", std::to_string(id)},
                        {"name", name},
                        {"level", level},
                        {"power", power},
                        {"gexp", level * 30},
                        {"logoutt", "2026-12-28"},
                        {"job", 1 + id % 3}});
}

// The owner is "1", the player the fixture logs in, so that player leads unless a test changes the
// owner. The num of 12 is independent of the four members that enter sends.
Value ownGuild() {
  return Value::object({{"id", "5"},
                        {"name", "剑客山庄"},
                        {"level", 3},
                        {"num", 12},
                        {"owner", "1"},
                        {"ownerName", "我"},
                        {"exp", 420},
                        {"b_apply", Value::object({{"21", member(21, "小虾米", 12, 900)},
                                                   {"22", member(22, "风清扬", 40, 5200)},
                                                   {"23", member(23, "令狐冲", 25, 3100)}})}});
}

// Guild 5 is not among these, so it reaches the client only through ownGuild.
Value directory() {
  Value guilds = Value::object();
  const std::tuple<int, const char*, int, int, const char*> rows[] = {
      {1, "天下会", 52000, 26, "石破天"},
      {2, "星月阁", 31000, 30, "星月"},
      {3, "林间小筑", 8600, 9, "林间客"}};
  for (const auto& [id, name, exp, num, owner] : rows) {
    guilds.set(std::to_string(id), Value::object({{"id", id},
                                                  {"name", name},
                                                  {"level", 2},
                                                  {"exp", exp},
                                                  {"num", num},
                                                  {"ownerName", owner}}));
  }
  return guilds;
}

struct GuildPanelTest : testing::Test {
  // An empty string enters without a guild: the own record is then null and no member list is
  // sent. The pointer must not be null, because its first character is read.
  void enter(const char* guild) {
    client.enterScene(Value::object({{"id", "1"},
                                     {"name", "我"},
                                     {"guild", guild},
                                     {"gexp", 300},
                                     {"level", 30},
                                     {"gold", 600000}}));
    client.receive("onGuildList", directory(), guild[0] ? ownGuild() : Value());
    if (guild[0])
      client.receive("ongOnline", Value::object({{"1", true}, {"3", true}}),
                     Value::array({member(2, "王五", 80, 8800), member(1, "我", 30, 3000),
                                   member(3, "李四", 50, 6100), member(4, "赵六", 20, 1500)}));
    // Drops what login and the messages above made the client ask, so that later checks for exact
    // or empty requests hold.
    client.takeRequests();
  }
  // The panel is found even before it was ever opened. A screen of another type under this name
  // would make the reference cast throw.
  GuildPanel& panel() {
    return dynamic_cast<GuildPanel&>(*client.core().screens.find("GuildPanel"));
  }
  void openTab(const char* tab) {
    // Opens only a closed panel, as asking the screens to open one that already stands open closes
    // it.
    if (!panel().isOpen()) client.open("GuildPanel");
    client.tapText(tab);
  }

  test::ScriptedClient client;
};

TEST_F(GuildPanelTest, TheMenuOpensAndClosesItAndANameGoesAsTyped) {
  enter("");
  client.tapImage("res/ui/main/control1.png");
  client.wait(0.5);
  client.saveGallery("MainMenuToy-guild");
  client.tapImage("res/ui/main/guild.png");
  client.wait(0.5);
  ASSERT_TRUE(panel().isOpen());
  EXPECT_TRUE(client.shows("公会创建") && client.shows("玩家等级超过25级"));
  client.saveGallery("GuildPanel");
  client.saveGallery("GuildCreatePanel");

  client.tapText("创建");
  client.tapImage("res/ui/guild/nameBox.png");
  // A name of blanks alone sends nothing, but the blanks stay in the box. The next typing is added
  // behind them: three blanks plus " 剑客 " gives the four leading blanks in the request, which is
  // sent untrimmed.
  client.type("   ");
  client.tapText("创建");
  EXPECT_THAT(client.takeRequests(), IsEmpty());
  client.tapImage("res/ui/guild/nameBox.png");
  client.type(" 剑客 ");
  client.tapText("创建");
  EXPECT_THAT(client.takeRequests(), ElementsAre(R"(["createGuild", "    剑客 "])"));
  // Creating only asks the server; the panel stays on its page until an answer comes.
  EXPECT_EQ(panel().currentPage(), 1);

  client.core().screens.open("GuildPanel");  // what the menu's button does
  EXPECT_FALSE(panel().isOpen());
}

TEST_F(GuildPanelTest, MyGuildShowsOnlyWithAGuildAndOnlyWhenChosenAgain) {
  enter("");
  openTab("我的公会");
  EXPECT_FALSE(client.shows("公会：") || client.shows("公会创建") || client.shows("公长："));
  // Joining does not redraw the tab that is already chosen. The test has to go to another tab and
  // return before the captions appear.
  client.push("guild", "5");
  EXPECT_FALSE(client.shows("公会："));
  client.tapText("公会列表");
  client.tapText("我的公会");
  EXPECT_TRUE(client.shows("公会："));
}

TEST_F(GuildPanelTest, MyGuildShowsItsValuesAndMembersLeaderFirst) {
  enter("5");
  openTab("我的公会");
  // The number of people comes from the guild's num, 12, not from the four listed members, and the
  // 300 is the player's own gexp.
  const std::pair<const char*, const char*> values[] = {{"公会：", "剑客山庄"},
                                                        {"公会人数：", "12/30"},
                                                        {"经验：", "420/100000"},
                                                        {"公会贡献：", "300"}};
  for (const auto& [caption, value] : values) {
    EXPECT_THAT(client.row(caption), ElementsAre(caption, value));
  }
  // The player stands in the leader's row at level 30, with columns for name, title, level and
  // power.
  EXPECT_THAT(client.row("会长"), ElementsAre("我", "会长", "30", "3000"));
  EXPECT_THAT(client.row("王五"), ElementsAre("王五", "成员", "80", "8800"));
  client.saveGallery("GuildInfoPanel");

  // A null value at a member's path removes that member from the list.
  client.receive("onGuildChange", 5, Value::array({"b_member", "2"}), Value());
  EXPECT_FALSE(client.shows("王五"));
  client.receive("onGuildChange", 5, "owner", "3");
  client.receive("onGuildChange", 5, "ownerName", "李四");
  EXPECT_EQ(client.guilds().model.getMemberList().front()["name"], "李四");

  const Node* bless = client.findText("祈福");
  ASSERT_NE(bless, nullptr);
  client.tap(*bless);
  const Panel& blessing = *client.core().screens.find("GuildContributionPanel");
  ASSERT_TRUE(blessing.isOpen());
  client.wait(0.5);
  client.saveGallery("GuildContributionPanel");
  client.tapText("钻石:30");  // nothing there answers
  EXPECT_THAT(client.takeRequests(), IsEmpty());
  // The same node is tapped again, so the button has to survive the opening of the blessing panel.
  client.tap(*bless);
  EXPECT_FALSE(blessing.isOpen()) << "the same button closes it";
}

// The tabs keep the shared lists up to date from login, not from the screen's first opening.
TEST_F(GuildPanelTest, WhatChangesBeforeTheFirstOpeningShows) {
  enter("5");
  // Both changes arrive while the panel has never been open: one member removed, one applicant
  // added. Tabs that started listening only when first shown would miss them.
  client.receive("onGuildChange", 5, Value::array({"b_member", "2"}), Value());
  client.receive("onGuildChange", 5, Value::array({"b_apply", "24"}), member(24, "段誉", 60, 7000));
  openTab("公会管理");
  EXPECT_TRUE(client.shows("段誉"));
  client.tapText("成员管理");
  EXPECT_FALSE(client.shows("王五"));
  client.receive("onGuildChange", 5, "owner", "3");
  EXPECT_EQ(client.guilds().model.getMemberList().front()["name"], "李四");
}

// The own guild's tab, with no guild to show, says so and leads to the list.
TEST_F(GuildPanelTest, MyGuildSaysWhyItIsClosedAndLeadsOn) {
  enter("");
  openTab("我的公会");
  EXPECT_TRUE(client.shows("你还没有加入公会"));
  EXPECT_FALSE(client.shows("公会："));
  client.saveGallery("GuildPanel-noGuild");
  const Node* way = client.findText("查看公会列表");
  const auto* button = dynamic_cast<const Button*>(way->parent());
  ASSERT_NE(button, nullptr);
  // Leaves at least 20 units of the button's width free beside the caption.
  EXPECT_LT(way->width() + 20, button->imageSize().width) << "the caption stays inside";
  client.tapText("查看公会列表");
  // The way out leads to page 4, the guild list, and the notice goes away with the page.
  EXPECT_EQ(panel().currentPage(), 4);
  EXPECT_TRUE(client.shows("天下会"));
  EXPECT_FALSE(client.shows("你还没有加入公会"));
}

// The client does not judge who may manage: with or without a guild, leader or not, the tab is
// there and its buttons ask; the server answers.
TEST_F(GuildPanelTest, ManagementIsShownToAPlayerWithoutAGuild) {
  enter("");
  openTab("公会管理");
  EXPECT_TRUE(client.shows("全部拒绝"));
  EXPECT_FALSE(client.shows("你还没有加入公会"));
  client.tapText("全部拒绝");
  EXPECT_THAT(client.takeRequests(), ElementsAre(R"(["refuseAll"])"));
}

TEST_F(GuildPanelTest, ManagementIsShownToAMemberWhoDoesNotLead) {
  enter("5");
  // Leadership passes to member 3, so the player, id 1, is an ordinary member when the button is
  // tapped.
  client.receive("onGuildChange", 5, "owner", "3");
  openTab("公会管理");
  client.tapText("全部拒绝");
  EXPECT_THAT(client.takeRequests(), ElementsAre(R"(["refuseAll"])"));
}

TEST_F(GuildPanelTest, ManagementSendsWhatItsButtonsSayAndForgetsAnExpelledChoice) {
  enter("5");
  openTab("公会管理");
  EXPECT_TRUE(client.shows("风清扬") && client.shows("剑士"));
  client.saveGallery("GuildManagePanel");
  client.tapText("全部拒绝");
  // The applicants' buttons are still there after refusing all, since the rows wait for the server
  // to change the record.
  const auto firstPass = client.findText("通过");
  ASSERT_NE(firstPass, nullptr);
  EXPECT_THAT(client.takeRequests(), ElementsAre(R"(["refuseAll"])"));

  client.tapText("成员管理");
  client.tapText("驱逐");
  client.tapText("转让");
  EXPECT_THAT(client.takeRequests(), IsEmpty()) << "nobody chosen";
  client.tapText("李四");
  client.saveGallery("GuildManagePanel-members");
  // Handing over keeps the choice, so two taps send guildGive twice. Expelling clears it, so the
  // second expel tap finds nobody chosen and only one guildKick goes out.
  client.tapText("转让");
  client.tapText("转让");
  client.tapText("驱逐");
  client.tapText("驱逐");
  EXPECT_THAT(client.takeRequests(), ElementsAre(R"(["guildGive", "3"])", R"(["guildGive", "3"])",
                                                 R"(["guildKick", "3"])"));
}

TEST_F(GuildPanelTest, TheListRanksByExperienceAndOffersApplyingToTheGuildless) {
  enter("");
  // Guild 2 already has an application, so of the three rows only 1 and 3 offer the button.
  client.push("b_gapply", Value::object({{"2", true}}));
  openTab("公会列表");
  const auto rows = client.guilds().guilds.getDataList();
  EXPECT_EQ(rows.front()->getData()["name"], "天下会");
  EXPECT_THAT(client.row("星月阁"), Contains("30/30"));
  client.saveGallery("GuildListPanel");
  // Two of three: the guild applied to offers nothing.
  int offers = 0;
  for (const std::string& text : client.texts()) offers += text == "申请";
  EXPECT_EQ(offers, 2);
  client.tapText("申请");
  EXPECT_EQ(client.takeRequests().size(), 1);

  client.push("guild", "5");
  // The empty directory does not clear the three rows, as lists are merged. The offers therefore
  // vanish because the player now has a guild, not because the list is empty.
  client.receive("onGuildList", Value::object(), ownGuild());
  offers = 0;
  for (const std::string& text : client.texts()) offers += text == "申请";
  EXPECT_EQ(offers, 0);
}

// Nothing but the record's change takes the button away, and no word of the screen's own comes
// with it; the list is bare when the server knows no guild.
TEST_F(GuildPanelTest, TheListChangesOnlyWithTheRecordAndIsBareWithoutGuilds) {
  // Enters without the fixture's helper, which would already have delivered the directory.
  client.enterScene(Value::object({{"id", "1"}, {"guild", ""}, {"level", 30}}));
  client.receive("onGuildList", Value::object(), Value());
  openTab("公会列表");
  client.saveGallery("GuildListPanel-empty");
  EXPECT_FALSE(client.shows("申请"));
  EXPECT_THAT(client.texts(), testing::IsSupersetOf({"排名", "公会", "等级", "人数", "会长"}));

  client.receive("onGuildList", directory(), Value());
  client.takeRequests();
  // The tap sends one request and changes nothing on the screen by itself. The buttons go only
  // after b_gapply records an application for each of the three guilds.
  client.tapText("申请");
  EXPECT_EQ(client.takeRequests().size(), 1);
  for (const char* gid : {"1", "2", "3"}) client.push("b_gapply", gid, true);
  client.wait(0.3);
  EXPECT_FALSE(client.shows("申请"));
  EXPECT_EQ(client.find<PopupTip>(), nullptr) << "no toast of the screen's own";
}

// The chosen member stays chosen until it is expelled, even once the player has left the guild.
TEST_F(GuildPanelTest, AChosenMemberOutlastsLeavingTheGuild) {
  enter("5");
  openTab("公会管理");
  client.tapText("成员管理");
  client.tapText("李四");
  // Leaving empties the member list, but the chosen id is held apart from it, so the transfer
  // still names member 3.
  client.push("guild", "");
  client.tapText("转让");
  EXPECT_THAT(client.takeRequests(), ElementsAre(R"(["guildGive", "3"])"));
}

}  // namespace
}  // namespace zumel

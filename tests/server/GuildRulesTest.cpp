/*
 * Follows guilds from founding through applications, expulsion and handing over to a restart, with
 * several clients on one test server. Ann starts able to found a guild and bo does not; found and
 * withBo bring them to the usual starting points. Checks read either the record of a client or the
 * messages it received, so pending messages are drained wherever an older one could be taken for
 * the answer. The last tests try the name rule on its own and the guilds that a server with
 * resting characters starts with.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <ranges>

#include "net/rpc/Guild.h"
#include "server/standin/GuildRules.h"
#include "servers/TestServer.h"

namespace zumel {
namespace {

using testing::Contains;
using testing::ElementsAre;

// The first argument of the last message of that name, or nothing.
Value argumentOf(const Value::List& messages, std::string_view name, size_t index = 1) {
  Value found;
  for (const Value& message : messages) {
    // Index 0 is the message's name, so index 2 is its second argument. A later match overwrites
    // an earlier one.
    if (message.at(0) == Value(name)) found = message.at(index);
  }
  return found;
}

std::vector<std::string> namesOf(const Value& guilds) {
  std::vector<std::string> names;
  // The names come in the order of the map's keys, not of founding.
  for (const Value& each : guilds.map() | std::views::values) names.push_back(each["name"].text());
  return names;
}

// Founding costs 500000 gold, so this leaves some over; tests of the price set the gold again
// afterwards.
void makeFounder(server::Player& player) {
  player.set("level", 26);
  player.set("gold", 600000);
}

struct GuildRules : testing::Test {
  GuildRules() {
    ann.arrange(makeFounder);
    // Lets in what is still on its way before dropping it, so that a test sees the messages of its
    // own calls.
    ann.pumpAWhile();
    ann.takeMessages();
    bo.takeMessages();
  }
  Id found() {
    ann.call(RPC::createGuild, "剑客山庄");
    return ann.record().text("guild");
  }
  // Founds a guild and takes bo into it.
  Id withBo() {
    const Id gid = found();
    bo.call(RPC::applyGuild, gid);
    ann.call(RPC::applyPass, boId);
    return gid;
  }

  test::TestServer server;
  test::WireClient ann{server, "ann"}, bo{server, "bo"};
  // The order of these members matters: the ids are read from clients that must have entered, and
  // the clients need the server. Destruction runs the other way, so the clients go first.
  const Id annId = ann.record().id(), boId = bo.record().id();
};

TEST_F(GuildRules, FoundingTakesLevelGoldAndAGoodUniqueName) {
  // With gold enough but the level still low, the refusal is about the level. The next step turns
  // this round, with the level right and the gold one short.
  bo.arrange([](server::Player& player) { player.set("gold", 600000); });
  EXPECT_EQ(bo.call(RPC::createGuild, "剑客山庄"), test::refusal("10"));
  bo.arrange(makeFounder);
  bo.arrange([](server::Player& player) { player.set("gold", 499999); });
  EXPECT_EQ(bo.call(RPC::createGuild, "剑客山庄"), test::refusal("6"));

  // Besides the length: nothing that cannot be seen or that turns the text around it.
  for (const char* bad : {"剑", "abc", "剑客山庄大侠", "a\tbcd", "    ", "\u200b\u200b\u200b\u200b",
                          "剑客\u202e山庄", "剑客\u200b", "\u3164\u3164剑"}) {
    // A Chinese character counts 2, so the first three measure 2, 3 and 12, outside the range of 4
    // to 10. The others hold a tab, nothing but blanks, zero-width spaces, a right-to-left
    // override or Hangul fillers, which show as blank.
    EXPECT_EQ(ann.call(RPC::createGuild, bad), test::refusal("g1")) << bad;
  }
  ann.arrange([](server::Player& player) { player.set("gold", 500000); });  // the price exactly
  const Value::List made = ann.call(RPC::createGuild, " 剑客 ");  // as typed, blanks and all
  const Id gid = ann.record().text("guild");
  ASSERT_FALSE(gid.empty());
  EXPECT_EQ(ann.record().number("gold"), 0);
  const Value guild = argumentOf(made, "onGuildData");
  EXPECT_EQ(guild["name"], " 剑客 ");
  EXPECT_EQ(guild["owner"].text(), annId);
  EXPECT_EQ(guild["num"], 1);
  EXPECT_EQ(argumentOf(made, "ongOnline", 2).size(), 1);
  // Her gold is 0 as well, but belonging to a guild is what is answered.
  EXPECT_EQ(ann.call(RPC::createGuild, "别的公会"), test::refusal("g2"));

  // Bo was left one gold short above; without this the price would hide the answer about the name.
  bo.arrange(makeFounder);
  EXPECT_EQ(bo.call(RPC::createGuild, " 剑客 "), test::refusal("3"));
  // Blanks at either end are not seen in a list, so the name without them is the same one.
  for (const char* same : {"\u3000剑客 ", "剑客", "剑客\u00a0", " 剑客\u3000\u3000"})
    EXPECT_EQ(bo.call(RPC::createGuild, same), test::refusal("3")) << "looks the same: " << same;
  EXPECT_TRUE(bo.record().text("guild").empty());
}

// A guild's name is its face in every list: one that could pass for another's is not to be had.
TEST_F(GuildRules, ANameThatPassesForAnotherIsRefused) {
  EXPECT_EQ(argumentOf(ann.call(RPC::createGuild, "Kaia"), "onGuildData")["name"], "Kaia");
  bo.arrange(makeFounder);
  // This name is written wholly in Cyrillic letters that look like the Latin Kaia, so it counts as
  // taken.
  EXPECT_EQ(bo.call(RPC::createGuild, "\u041a\u0430\u0456\u0430"), test::refusal("3"));
  // Mixing look-alike scripts is refused whether or not the name is taken: a Cyrillic letter among
  // Latin ones, a Greek capital before Latin ones, and a pile of combining marks.
  for (const char* bad : {"K\u0430ia", "\u039aings", "x\u0363\u0364\u0365\u0366\u0367yz"})
    EXPECT_EQ(bo.call(RPC::createGuild, bad), test::refusal("g1")) << bad;
  // Chinese beside Latin is an allowed mixture; the width is 2 × 2 + 3 = 7.
  EXPECT_EQ(argumentOf(bo.call(RPC::createGuild, "阿岚Ann"), "onGuildData")["name"], "阿岚Ann");
}

TEST_F(GuildRules, OnlyTheLeaderTakesInRefusesExpelsAndHandsOver) {
  const Id gid = found();
  bo.call(RPC::applyGuild, gid);
  EXPECT_TRUE(bo.record().get("b_gapply", gid).truthy());
  EXPECT_EQ(argumentOf(ann.takeMessages(), "onGuildChange", 2), Value::array({"b_apply", boId}));
  EXPECT_TRUE(bo.refused(bo.call(RPC::applyGuild, gid)));  // twice
  EXPECT_EQ(bo.call(RPC::applyPass, boId), test::refusal("g5"));
  EXPECT_EQ(bo.call(RPC::refuseAll), test::refusal("g5"));

  // Bo's messages are collected after ann's call has returned, so they include what her acceptance
  // sent him.
  const Value::List joined = [&] {
    ann.call(RPC::applyPass, boId);
    return bo.takeMessages();
  }();
  EXPECT_EQ(bo.record().text("guild"), gid);
  EXPECT_TRUE(bo.record().get("b_gapply").map().empty());
  EXPECT_EQ(argumentOf(joined, "onGuildData")["num"], 2);
  EXPECT_EQ(argumentOf(joined, "ongOnline"), Value::object({{annId, true}, {boId, true}}));
  // Joining has also ended bo's application, so the answer is about his membership and not about
  // applying twice.
  EXPECT_EQ(bo.call(RPC::applyGuild, gid), test::refusal("g2"));

  EXPECT_EQ(bo.call(RPC::guildKick, annId), test::refusal("g5"));
  EXPECT_EQ(bo.call(RPC::guildGive, boId), test::refusal("g5"));
  EXPECT_TRUE(ann.refused(ann.call(RPC::guildKick, annId)));  // nobody expels the leader
  EXPECT_TRUE(ann.refused(ann.call(RPC::guildGive, "999999")));

  const Value::List handedOver = ann.call(RPC::guildGive, boId);
  EXPECT_THAT(handedOver, Contains(Value::array({"onGuildChange", gid, "owner", boId})));
  EXPECT_THAT(bo.takeMessages(), Contains(Value::array({"onGuildChange", gid, "ownerName", "bo"})));
  // The same request that bo was refused as a member now works against ann, the former leader.
  bo.call(RPC::guildKick, annId);
  EXPECT_TRUE(ann.record().text("guild").empty());
  // A null value at the member's path tells the clients to remove that entry; the expelled one
  // hears it too.
  EXPECT_THAT(
      ann.takeMessages(),
      Contains(Value::array({"onGuildChange", gid, Value::array({"b_member", annId}), {}})));
}

TEST_F(GuildRules, RefusingEndsEveryApplicationAndJoiningEndsTheOthers) {
  test::WireClient cy{server, "cy"};
  cy.arrange(makeFounder);
  cy.call(RPC::createGuild, "其他公会");
  const Id other = cy.record().text("guild"), gid = found();
  bo.call(RPC::applyGuild, gid);
  bo.call(RPC::applyGuild, other);
  ann.call(RPC::refuseAll);
  // Refusing all clears the applications to ann's guild and leaves the one to the other guild
  // standing.
  EXPECT_THAT(bo.record().get("b_gapply").map(), ElementsAre(testing::Key(other)));

  // Bo applies to ann again so that joining cy's guild has a second application to end.
  bo.call(RPC::applyGuild, gid);
  cy.call(RPC::applyPass, boId);
  EXPECT_EQ(bo.record().text("guild"), other);
  EXPECT_TRUE(bo.record().get("b_gapply").map().empty());
  ann.pumpAWhile();
  ann.takeMessages();
  EXPECT_TRUE(ann.refused(ann.call(RPC::applyPass, boId))) << "no longer applying";
}

// Applying to a full guild is allowed; taking one more in is not, until someone leaves.
TEST_F(GuildRules, AGuildHoldsThirty) {
  const Id gid = withBo();
  std::vector<Id> others;
  // Each client is gone at the end of its round, but its application stays with the guild.
  for (int i = 0; others.size() < 29; ++i) {
    server.clock().advance(3601);  // Past the pause between new accounts from one address.
    test::WireClient other{server, fmt::format("member{}", i)};
    EXPECT_FALSE(other.refused(other.call(RPC::applyGuild, gid)));
    others.push_back(other.record().id());
  }
  // Ann, bo and 28 of the 29 applicants make 30; the last one is kept back to meet the full guild.
  for (size_t i = 0; i < 28; ++i) ann.call(RPC::applyPass, others[i]);  // while away
  ann.pumpAWhile();
  ann.takeMessages();
  const auto guild = [&] { return argumentOf(ann.call(RPC::gOnline), "onGuildList", 2); };
  EXPECT_EQ(guild()["num"], 30);
  EXPECT_EQ(guild()["b_member"].size(), 30);

  EXPECT_EQ(ann.call(RPC::applyPass, others.back()), test::refusal("g3"));
  // The refusal keeps the application, so the same applicant can be taken in once bo is out,
  // without applying again.
  EXPECT_TRUE(guild()["b_apply"].has(others.back()));
  ann.call(RPC::guildKick, boId);
  EXPECT_FALSE(ann.refused(ann.call(RPC::applyPass, others.back())));
  EXPECT_EQ(guild()["num"], 30);
}

TEST_F(GuildRules, MembersHearWhoComesAndGoesAndGuildsOutlastARestart) {
  const Id gid = withBo();
  Id cyId;
  {
    // Cy's connection ends with this block, and that is what the others are to hear about.
    test::WireClient cy{server, "cy"};
    cyId = cy.record().id();
    cy.call(RPC::applyGuild, gid);
    ann.call(RPC::applyPass, cyId);
    ann.takeMessages();
  }
  Value::List heard;
  ann.pumpUntil([&] {
    for (const Value& each : ann.takeMessages()) heard.push_back(each);
    return !heard.empty();
  });
  EXPECT_THAT(heard, Contains(Value::array({"OFF", cyId})));
  test::WireClient cy{server, "cy"};
  ann.pumpUntil([&] { return !(heard = ann.takeMessages()).empty(); });
  EXPECT_EQ(argumentOf(heard, "ON")["id"].text(), cyId);

  server.restart();
  // A new client under the same name gets the stored character back, and with it the same guild id
  // and all three members.
  test::WireClient back{server, "ann"};
  const Value::List online = back.call(RPC::gOnline);
  EXPECT_THAT(namesOf(argumentOf(online, "onGuildList")), ElementsAre("剑客山庄"));
  EXPECT_EQ(argumentOf(online, "onGuildList", 2)["b_member"].size(), 3);
  EXPECT_EQ(back.record().text("guild"), gid);
}

// Two to five Chinese characters, or four to ten others.
TEST(GuildNames, CountAChineseCharacterTwice) {
  using server::GuildRules;
  // The edges of the range: 剑ab is 2 + 1 + 1 = 4 and five Chinese characters make 10.
  for (const char* good : {"剑客", "剑客山庄侠", "abcd", "abcdefghij", "剑ab", " 剑客 "})
    EXPECT_TRUE(GuildRules::isGoodName(good)) << good;
  // Besides wrong lengths, such as 14 for seven Chinese characters or 11 letters, this has bytes
  // that are not UTF-8, a line break and ideographic spaces alone.
  for (const char* bad :
       {"剑", "剑客山庄大侠客", "abc", "abcdefghijk", "\xff\xfe\xfd\xfc", "a\nbcd", "　　"})
    EXPECT_FALSE(GuildRules::isGoodName(bad)) << bad;
}

TEST(GuildSeeds, RestingCharactersLeadAFewGuildsFromTheFirstStart) {
  test::TestServer server{
      [](server::Server::Options& options) { options.restingCharacters = true; }};
  test::WireClient ann{server, "ann"};
  const Value::List online = ann.call(RPC::gOnline);
  EXPECT_THAT(namesOf(argumentOf(online, "onGuildList")),
              testing::UnorderedElementsAre("天下会", "星月阁", "林间小筑"));
  // Ann belongs to none of these guilds, so her own guild is null and its list of those online is
  // empty.
  EXPECT_TRUE(argumentOf(online, "onGuildList", 2).isNull());
  EXPECT_EQ(argumentOf(online, "ongOnline", 2).size(), 0);
}

}  // namespace
}  // namespace zumel

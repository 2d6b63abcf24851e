/*
 * Checks the scripts that a game master may send to a running server, on the scene's side through
 * gmCall and on the world's through gmWorldCall. A request from an unmarked account gets no answer
 * at all, while a marked one gets a single onDebug message with the result or an error text.
 * Changes and messages made by a script reach players only if the whole script succeeds. Ann is
 * marked as game master in the fixture, and Bo is the ordinary player beside her.
 */
#include <gmock/gmock.h>

#include <cerrno>

#include "server/debug/Debug.h"
#include "server/union/Union.h"
#include "server/world/PlayerStore.h"
#include "servers/TestServer.h"
#include "support/Fixtures.h"

namespace zumel::server {
namespace {

using test::WireClient;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr RequestName gmCall{"gmCall"};
constexpr RequestName gmWorldCall{"gmWorldCall"};

// A null second value is left out of the message, so a script that gives one value is expected as
// a two-part array.
Value onDebug(const Value& first, const Value& second = {}) {
  return second.isNull() ? Value::array({"onDebug", first})
                         : Value::array({"onDebug", first, second});
}

struct DebugTest : testing::Test {
  DebugTest() {
    // The mark is set in the body, after both clients have logged in, because setGameMaster
    // returns false for a name the store does not know.
    server.world().host.store.setGameMaster("Ann", true);
    gm.takeMessages();
  }

  test::TestServer server;
  WireClient gm{server, "Ann"}, bo{server, "Bo"};
};

TEST_F(DebugTest, OnlyAMarkedAccountRunsScriptsAndHearsAnAnswer) {
  // The whole record is compared, since the first script would write gold if it were run.
  const Value before = bo.record().data();
  for (const Value& script : {Value("player:set(1, \"gold\")"), Value("1 +"), Value()}) {
    EXPECT_THAT(bo.call(gmCall, script), IsEmpty()) << script;
  }
  EXPECT_EQ(bo.record().data(), before);

  EXPECT_THAT(gm.exchange(gmCall, {}), ElementsAre(onDebug("script empty")));
  EXPECT_FALSE(server.world().host.store.setGameMaster("nobody", true));
  // Taking the mark away counts from the next request, without a new login.
  EXPECT_TRUE(server.world().host.store.setGameMaster("Ann", false));
  EXPECT_THAT(gm.call(gmCall, "1"), IsEmpty());
}

// The last statement's value is the answer unless give was called, which wins even over a later
// value, as in the second case. A null first value yields the plain success text, and a semicolon
// inside quotes does not end a statement. The expected data is read before the loop, so no case
// may change Ann's record.
TEST_F(DebugTest, AnswersWhatTheScriptGives) {
  const Value level = gm.record().level();
  const struct {
    const char* script;
    Value answer;
  } cases[] = {
      {"1 + 2", onDebug(3)},
      {"give(\"等级\", player); 5", onDebug("等级", Value::object({{"id", gm.record().id()},
                                                                   {"name", "Ann"},
                                                                   {"level", level},
                                                                   {"data", gm.record().data()}}))},
      {"nil", onDebug("script execute successfully")},
      {"give(nil, 2)", onDebug("script execute successfully")},
      {"pt(); pt2()", onDebug("script execute successfully")},
      {"\"a;b\" .. 'c'", onDebug("a;bc")},
      {"1 +", onDebug("script error")},
      {"nosuch(1)", onDebug("script error")},
      {"player:set(5, \"gold\", \"x\", \"y\")", onDebug("script error")},
  };
  for (const auto& [script, answer] : cases) {
    EXPECT_THAT(gm.call(gmCall, script), ElementsAre(answer)) << script;
  }
}

TEST_F(DebugTest, TheTracesTellTheModuleAndTheScriptsStack) {
  const test::LogCapture log;
  server.world().host.modules.get<Debug>().pt();
  // Must stay directly below the call whose line it names, or the expected trace no longer
  // matches.
  const int line = __LINE__ - 1;
  server.world().host.modules.get<Debug>().pt2();
  EXPECT_THAT(gm.call(gmCall, "pt(); 1;\n player:get(pt2())"),
              ElementsAre(onDebug("script execute successfully")));
  EXPECT_TRUE(log.contains(fmt::format("TACEBACK1: tests.server.DebugTest ", line))) << log.text();
  EXPECT_TRUE(log.contains(fmt::format(" {}\n", line)));
  EXPECT_TRUE(log.contains("TACEBACK1: gmScript main 1\n"));
  // Outside a script, the server's own frames alone; in one, the script's and then the server's.
  const std::string ownFrame = fmt::format("stack traceback:\n\t{}", program_invocation_name);
  EXPECT_TRUE(log.contains(ownFrame)) << log.text();
  // The innermost frame comes first. Statements are counted across semicolons and line breaks, so
  // the one on the script's second line is number 3.
  EXPECT_TRUE(log.contains(
      fmt::format("stack traceback:\n\tin function pt2\n\tin statement 3: player:get(pt2())\n\t{}",
                  program_invocation_name)))
      << log.text();
}

TEST_F(DebugTest, AScriptThatFailsChangesNothing) {
  EXPECT_THAT(gm.call(gmCall, "player:set(4321, \"gold\"); player:get(\"gold\")"),
              ElementsAre(Value::array({"onDataChange", "gold", 4321}), onDebug(4321)));
  // The first two statements are valid, yet neither the gold nor the message to Bo may survive the
  // failure of the third.
  EXPECT_THAT(gm.call(gmCall, "player:set(1, \"gold\"); sendTo(\"hi\", \"2\"); nosuch()"),
              ElementsAre(onDebug("script error")));
  EXPECT_EQ(gm.record().get("gold"), 4321);
  EXPECT_THAT(bo.takeMessages(), IsEmpty());

  // The script below has 31 statements, well over this limit, and running out of steps is answered
  // like any other script error.
  server.world().host.modules.get<Debug>().limits.steps = 20;
  std::string endless = "1";
  for (int i = 0; i < 30; ++i) endless += "; player:get(\"gold\")";
  EXPECT_THAT(gm.call(gmCall, endless), ElementsAre(onDebug("script error")));
}

TEST_F(DebugTest, SendsToOnePlayerOrToAllNearby) {
  WireClient cy(server, "Cy");
  // Cy's arrival was announced to the others, and those messages would spoil the exact matches
  // below.
  gm.takeMessages();
  bo.takeMessages();
  const Id bo_id = bo.record().id();
  const Id gm_id = gm.record().id();
  gm.call(gmCall, fmt::format("sendTo(\"notice\", \"{}\", 1, \"二\")", bo_id));
  EXPECT_THAT(bo.takeMessages(), ElementsAre(Value::array({"notice", gm_id, 1, "二"})));
  EXPECT_THAT(cy.takeMessages(), IsEmpty());

  gm.call(gmCall, "broadcast(\"notice\", 3)");
  EXPECT_THAT(bo.takeMessages(), ElementsAre(Value::array({"notice", gm_id, 3})));
  EXPECT_THAT(cy.takeMessages(), ElementsAre(Value::array({"notice", gm_id, 3})));
  // A broadcast leaves out the one who sends it.
  EXPECT_THAT(gm.takeMessages(), IsEmpty());
}

TEST_F(DebugTest, OnTheWorldsSideAScriptKnowsThePlayersUnion) {
  // Before Ann has a union the name is still known and merely null, so this is a success and not
  // an error.
  EXPECT_THAT(gm.call(gmWorldCall, "union"), ElementsAre(onDebug("script execute successfully")));
  server.arrange(gm.record().id(), [&](Player& player) {
    player.set("gold", 500);
    ASSERT_TRUE(server.world().host.modules.get<Union>().create(player, "巡查"));
  });
  gm.takeMessages();
  EXPECT_THAT(gm.call(gmWorldCall, "give(union.name, player.name)"),
              ElementsAre(onDebug("巡查", "Ann")));
  EXPECT_THAT(bo.call(gmWorldCall, "1"), IsEmpty());
}

TEST_F(DebugTest, ReloadsWhatTheHostCanMakeAnew) {
  EXPECT_THAT(gm.call(gmCall, "reload(\"scene.Config\")"),
              ElementsAre(onDebug("script execute successfully")));
  // An unknown module and the debug module itself are both turned down.
  for (const char* script : {"reload(\"scene.nothing\")", "reload(\"scene.debug.Debug\")"}) {
    EXPECT_THAT(gm.call(gmCall, script), ElementsAre(onDebug("script error"))) << script;
  }
}

}  // namespace
}  // namespace zumel::server

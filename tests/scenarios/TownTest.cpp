/*
 * Runs touch clients against a real server in town: walking, coming back after a restart, losing
 * the server, a refused login, and two players in each other's sight. Clients and server share one
 * process and advance when they are waited on or polled, so the order of the waits decides who has
 * heard of what.
 */
#include <gmock/gmock.h>

#include "client/world/WorldFeature.h"
#include "engine/Audio.h"
#include "players/Gamer.h"
#include "support/Fixtures.h"

namespace zumel {
namespace {

TEST(Town, ANewcomerWalksAndFindsTheSamePlaceAfterARestart) {
  test::TestServer server;
  // Outlives the first client, whose platform it carries over to the second.
  test::ClientOptions nextRun;
  std::string name;
  {
    test::Gamer gamer(server);
    gamer.join("alan");
    name = gamer.player().text("name");
    EXPECT_TRUE(gamer.shows("村长"));
    EXPECT_EQ(gamer.engine().audio().music(), "res/audio/music/village.mp3");
    gamer.tap({590, 90});
    gamer.wait(1);
    nextRun.platform = gamer.platform();
  }
  // With the client gone, the server gets a turn to notice before it is restarted.
  server.poll();
  server.restart();

  test::Gamer gamer(server, nextRun);
  // No name or password is entered this time; the start button alone has to lead back to town.
  gamer.tapImage("res/ui/create/start01.png");
  gamer.waitForTown();
  EXPECT_TRUE(gamer.shows("LV.1 " + name));
  EXPECT_EQ(gamer.world().scene.avatar().position(), Point(590, 90));
}

// The server goes away under a player in town: the screen says so, and so does one line of the
// console, which names the server.
TEST(Town, AServerThatDiesDuringPlayIsReportedOnceOnScreenAndConsole) {
  test::TestServer server;
  test::Gamer gamer(server);
  gamer.join("alan");
  // Taken before the restart, which moves the server to another port; the notice must name the one
  // that was lost.
  const std::string address = server.endpoint().text();
  const test::LogCapture log;
  server.restart();  // elsewhere, on a port of its own
  EXPECT_TRUE(gamer.waitUntil([&] { return gamer.shows("您的客户端与服务器连线已中断"); }));
  gamer.wait(5);
  const std::string notice = "lost the connection to the server at " + address;
  EXPECT_NE(log.text().find(notice), std::string::npos) << log.text();
  // First and last match coincide if the notice occurs once, but also if it is missing, which the
  // line before rules out.
  EXPECT_EQ(log.text().find(notice), log.text().rfind(notice)) << "one line says so";
}

TEST(Town, AWrongPasswordLeavesTheLoginScreenUp) {
  test::TestServer server;
  // Creates the account and leaves, so that the login below fails on the password and not on an
  // unknown name.
  test::WireClient(server, "ming");
  test::Gamer gamer(server);
  gamer.logIn("ming", "guess");
  EXPECT_TRUE(gamer.waitUntil([&] { return gamer.shows("密码错误"); }));
  EXPECT_TRUE(gamer.findImage("res/ui/create/loginInput.png"));
}

TEST(Town, TwoPlayersSeeEachOtherWalkTravelAndLeave) {
  test::TestServer server;
  test::Gamer ann(server), bo(server);
  ann.join("ann");
  bo.game().host().random.unit();  // Or both would be offered the same name.
  bo.join("bo");
  const Id annId = ann.player().id(), boId = bo.player().id();
  const auto bothWait = [&](double seconds) {
    // Bo goes first so that his move is sent before Ann listens, and again afterwards to hear what
    // her turn brought.
    for (test::Gamer* gamer : {&bo, &ann, &bo}) gamer->wait(seconds);
  };

  bo.tap({590, 90});
  bothWait(1);
  ASSERT_TRUE(ann.world().chars.get(boId));
  EXPECT_EQ(ann.world().chars.get(boId)->position(), Point(590, 90));
  EXPECT_TRUE(bo.shows(ann.player().text("name")));

  for (test::Gamer* traveller : {&ann, &bo}) {
    traveller->tap(traveller->world().npcs.get("100")->toStage()({0, 80}));
    traveller->wait(0.4);
    traveller->tapImage("res/icon/world/fortress.png");
    ASSERT_TRUE(traveller->waitUntil([&] { return traveller->shows("守备队长"); }));
    bothWait(0.2);
    // Ann travels first, so after her turn neither sees the other; once Bo has followed, both do.
    const bool together = traveller == &bo;
    EXPECT_EQ(bo.world().chars.get(annId) != nullptr, together);
    EXPECT_EQ(ann.world().chars.get(boId) != nullptr, together);
  }

  bo.game().logout();
  bothWait(0.2);
  EXPECT_FALSE(ann.world().chars.get(boId));
}

}  // namespace
}  // namespace zumel

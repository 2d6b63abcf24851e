/*
 * Drops the scripted client's connection in two places: in a battle, where one notice appears and
 * its button ends the program, and on the login screen, where the client is soon connected again
 * and shows no notice.
 */
#include "client/shell/LosePanel.h"

#include <gmock/gmock.h>

#include "clients/TestClient.h"
#include "support/Fixtures.h"

namespace zumel {
namespace {

TEST(LosePanel, ShowsOnceEvenOverAFightAndItsButtonEndsTheProgram) {
  test::ScriptedClient client;
  client.enterScene();
  client.game().host().layers.enterBattle();
  const test::LogCapture log;
  client.loseConnection();
  client.loseConnection();

  EXPECT_THAT(client.texts(), testing::Contains("您的客户端与服务器连线已中断").Times(1));
  const std::string notice = "lost the connection to the server at ";
  // The first and last match agree when the line was logged once, but also when it is missing, as
  // both are then npos; the check after this one rules that out.
  EXPECT_EQ(log.text().find(notice), log.text().rfind(notice)) << "one line says so";
  EXPECT_NE(log.text().find(notice), std::string::npos) << log.text();
  client.saveGallery("LosePanel");
  client.tap({30, 30});
  EXPECT_FALSE(client.engine().ended());
  client.tapText("确定");
  EXPECT_TRUE(client.engine().ended());
}

// A newcomer may take longer over a name and password than the server waits for a login.
TEST(LosePanel, TheLoginScreenConnectsAgainInstead) {
  test::ScriptedClient client;
  client.wait(0.1);
  client.loseConnection();
  client.wait(0.1);
  EXPECT_THAT(client.texts(), testing::Not(testing::Contains("您的客户端与服务器连线已中断")));
  EXPECT_TRUE(client.game().host().net.connected());
}

}  // namespace
}  // namespace zumel

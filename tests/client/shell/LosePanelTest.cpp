#include "client/shell/LosePanel.h"

#include <gmock/gmock.h>

#include "clients/TestClient.h"

namespace zumel {
namespace {

TEST(LosePanel, ShowsOnceEvenOverAFightAndItsButtonEndsTheProgram) {
  test::ScriptedClient client;
  client.game().host().layers.enterBattle();
  client.loseConnection();
  client.loseConnection();

  EXPECT_THAT(client.texts(), testing::Contains("您的客户端与服务器连线已中断").Times(1));
  client.saveGallery("LosePanel");
  client.tap({30, 30});
  EXPECT_FALSE(client.engine().ended());
  client.tapText("确定");
  EXPECT_TRUE(client.engine().ended());
}

}  // namespace
}  // namespace zumel

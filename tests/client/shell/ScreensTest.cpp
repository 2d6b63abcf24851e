// Covers every screen that any feature registers, in the emptiest state that it can be opened in.
#include <gmock/gmock.h>

#include <set>

#include "client/core/Panel.h"
#include "clients/TestClient.h"
#include "engine/Display.h"

namespace zumel {
namespace {

TEST(ScreensTest, EveryScreenOpensDrawsAndCloses) {
  // The smallest window that the client opens must still read.
  for (const Size window : {Engine::designSize, Size{1280, 720}, Display::minimumSize}) {
    test::ScriptedClient client({.window = window});
    client.enterScene();
    Screens& screens = client.core().screens;
    ASSERT_FALSE(screens.names().empty());

    for (const std::string& name : screens.names()) {
      SCOPED_TRACE(name);
      client.open(name, test::TestClient::sampleArguments()[name]);
      EXPECT_TRUE(screens.find(name)->shown());
      if (window == Display::minimumSize) client.saveGallery("smallest/" + name);
      if (window.width > Engine::designSize.width) client.saveGallery("wide/" + name);
      screens.close(name);
      EXPECT_THAT(client.core().panels.openList(), testing::IsEmpty());
    }
  }
}

// These only pause what moves on them while they are closed; the others stop it for good.
TEST(ScreensTest, ClosingPausesOrStopsWhatMovesOnAScreen) {
  const std::set<std::string> pausing = {
      "ActivityPanel", "AlivePanel",  "AnswerPanel",     "AnswerRewardPanel", "ApplePanel",
      "CharPanel",     "ChatPanel",   "DailyQuestPanel", "EquipPanel",        "GemCompoPanel",
      "LadderPanel",   "RankPanel",   "RewardPanel",     "SevenPanel",        "StoryPanel",
      "VipPanel",      "WelcomePanel"};
  test::ScriptedClient client;
  client.enterScene();
  Screens& screens = client.core().screens;
  for (const std::string& name : screens.names()) {
    SCOPED_TRACE(name);
    screens.open(name, test::TestClient::sampleArguments()[name]);
    screens.close(name);  // While it still pops in.
    EXPECT_EQ(screens.find(name)->hasActions(), pausing.contains(name));
  }
}

}  // namespace
}  // namespace zumel

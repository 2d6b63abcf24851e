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

// A screen kept for the next opening only pauses what moves on it; the others stop it for good.
TEST(ScreensTest, ClosingPausesOrStopsWhatMovesOnAScreen) {
  test::ScriptedClient client;
  client.enterScene();
  Screens& screens = client.core().screens;
  std::set<bool> seen;
  for (const std::string& name : screens.names()) {
    SCOPED_TRACE(name);
    screens.open(name, test::TestClient::sampleArguments()[name]);
    Panel& screen = *screens.find(name);
    const bool pauses = screen.cleanup() == Node::Cleanup::No;
    ASSERT_TRUE(screen.hasActions()) << "it pops in";
    screens.close(name);  // While it still pops in.
    EXPECT_EQ(screen.hasActions(), pauses);
    seen.insert(pauses);
  }
  EXPECT_EQ(seen.size(), 2) << "both kinds are covered";
}

}  // namespace
}  // namespace zumel

/*
 * Drives the loading queue step by step through a scripted client to pin its pace, its callbacks
 * and the screen it shows meanwhile. Callbacks append letters to one string, so their order and
 * any lost or doubled call can be read from it. The last test looks at the screen alone, as a
 * cover that keeps touches from the town.
 */
#include <gmock/gmock.h>

#include "client/loading/LoadingFeature.h"
#include "clients/TestClient.h"
#include "engine/Texture.h"

namespace zumel {
namespace {

struct ResManagerTest : testing::Test {
  std::function<void()> note(char letter) {
    return [this, letter] { done += letter; };
  }
  void tick() { client.wait(0.064); }

  test::ScriptedClient client;
  // Built from the client's game, so it must be declared after client.
  LoadingFeature loading{client.game().host()};
  std::string done;
};

TEST_F(ResManagerTest, HandlesTwoEntriesATickAndCallsBackOneTickLater) {
  const std::string picture = "res/ui/mission/q1.png";
  loading.queue.load({note('a'), picture, note('b'), note('c'), note('d')}, note('!'));
  EXPECT_TRUE(loading.screen.shown());

  tick();
  EXPECT_EQ(done, "a");
  EXPECT_TRUE(client.engine().textures().contains(picture));
  // Two of the five entries are done, yet the bar stands at 3/5, one entry ahead.
  EXPECT_DOUBLE_EQ(loading.screen.progress(), 0.6);
  client.saveGallery("Loading");

  tick();
  tick();
  EXPECT_EQ(done, "abcd");
  EXPECT_EQ(loading.screen.progress(), 1);
  tick();
  EXPECT_EQ(done, "abcd!");
  EXPECT_FALSE(loading.screen.shown());
}

TEST_F(ResManagerTest, ASecondLoadReplacesTheFirstAndKeepsTheTip) {
  loading.queue.load({note('a'), note('b'), note('c')}, note('1'));
  tick();
  const auto texts = client.texts();
  // By now a and b have run; c and the callback 1 are dropped, so the string ends as ab2.
  loading.queue.load({}, note('2'));
  EXPECT_EQ(client.texts(), texts);

  client.wait(1);
  EXPECT_EQ(done, "ab2");
}

TEST_F(ResManagerTest, TheScreenKeepsTouchesFromTheTownUnderIt) {
  client.enterScene();
  client.takeRequests();
  // The comma makes the tap first and then returns what it sent.
  const auto tapTheRoad = [this] { return client.tap({700, 150}), client.takeRequests(); };

  loading.screen.show();
  EXPECT_THAT(tapTheRoad(), testing::IsEmpty());
  loading.screen.hide();
  EXPECT_THAT(tapTheRoad(), testing::ElementsAre(testing::HasSubstr("move")));
}

}  // namespace
}  // namespace zumel

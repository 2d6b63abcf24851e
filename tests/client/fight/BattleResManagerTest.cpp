#include "client/fight/BattleResManager.h"

#include <gmock/gmock.h>

#include "client/loading/Loading.h"
#include "clients/TestClient.h"
#include "engine/Texture.h"

namespace zumel {
namespace {

struct BattleResManagerTest : testing::Test {
  // How many of the list's entries, from its head, are in memory, when the rest are not.
  long readFromTheHead(const BattleResList& list) {
    const TextureCache& textures = client.engine().textures();
    const auto head =
        std::ranges::find_if_not(list, [&](auto& path) { return textures.contains(path); });
    const bool restUnread =
        std::none_of(head, list.end(), [&](auto& path) { return textures.contains(path); });
    return restUnread ? head - list.begin() : -1;
  }

  test::ScriptedClient client;
  Loading screen{client.game().host()};
};

// Two entries a tick, in the list's own order, whatever their sizes: the smallest come first here.
TEST_F(BattleResManagerTest, ReadsTwoEntriesATickInTheListsOrderAndEndsOnTheTickAfter) {
  const BattleResList list = {"res/battle/i/arrow.png", "res/battle/m/slime/stand.png",
                              "res/battle/c/1/thrust.png", "res/battle/c/1/slam.png",
                              "res/scene/forest/1/3.png"};
  BattleResManager resources(client.engine().textures(), screen, list);
  EXPECT_TRUE(screen.shown());
  EXPECT_EQ(screen.progress(), 0);
  EXPECT_EQ(readFromTheHead(list), 0);

  const struct {
    long read;
    double progress;
  } steps[] = {{2, 0.6}, {4, 1}, {5, 1}};
  for (const auto& [read, progress] : steps) {
    EXPECT_FALSE(resources.step());
    EXPECT_EQ(readFromTheHead(list), read);
    EXPECT_DOUBLE_EQ(screen.progress(), progress);
    EXPECT_TRUE(screen.shown());
  }
  EXPECT_TRUE(resources.step());
  EXPECT_FALSE(screen.shown());
  EXPECT_FALSE(resources.step());
}

TEST_F(BattleResManagerTest, AnEmptyListEndsAtTheFirstTick) {
  BattleResManager resources(client.engine().textures(), screen, {});
  EXPECT_TRUE(screen.shown());
  EXPECT_TRUE(resources.step());
  EXPECT_FALSE(screen.shown());
}

}  // namespace
}  // namespace zumel

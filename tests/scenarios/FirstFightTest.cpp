// The first story fight, as a newcomer plays it: from the welcome along the arrow into the wood,
// and there nothing but the attack, hammered, and the way toward the nearest slime.
#include <gmock/gmock.h>

#include "base/Random.h"
#include "client/fight/BattleScene.h"
#include "clients/Masher.h"
#include "players/Newcomer.h"

namespace zumel {
namespace {

using test::Masher;

struct FirstFightTest : testing::TestWithParam<int> {};

// By the button at a steady pace, and by J as fast and as briefly as a key can be hit, which once
// left the witch shooting on the spot at slimes out of her reach, that waited for her.
TEST_P(FirstFightTest, ANewcomerWhoHammersTheAttackWinsItAtTheFirstTry) {
  const struct {
    Masher::Hands hands;
    Masher::Pace pace;
  } ways[] = {{Masher::Hands::Touch, Masher::steady}, {Masher::Hands::Keys, Masher::frantic}};
  for (const auto& [hands, pace] : ways) {
    test::TestServer server;
    server.world().random = Random(1);
    test::Newcomer player{server};
    player.signUp(GetParam());
    player.wait(0.5);
    player.tapText("立即领取");
    ASSERT_TRUE(player.followUntil([&] { return player.find<BattleScene>(); }));
    Masher masher(player, hands, pace);
    ASSERT_TRUE(masher.play()) << "a fight that goes on for minutes";
    EXPECT_TRUE(masher.won());
    EXPECT_GT(masher.hitPointsLeft(), 0.5);
  }
}

INSTANTIATE_TEST_SUITE_P(Jobs, FirstFightTest, testing::Values(1, 3));

}  // namespace
}  // namespace zumel

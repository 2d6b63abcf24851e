/*
 * Plays the ultimates and the light elements through a client's requests, and checks both the
 * answers and the record left behind. Each test gets a fresh server and one character, whose
 * fields are set directly to reach a border case before a request is made. The two features share
 * the currency `dragonMoney`: seeking and lighting elements earn it, and advancing an ultimate
 * spends it.
 */
#include <gmock/gmock.h>

#include "net/rpc/Skill.h"
#include "rules/DragonPearls.h"
#include "servers/TestServer.h"

namespace zumel {
namespace {

using test::refusal;

struct UltiRules : testing::Test {
  void set(const char* field, const Value& value) {
    client.arrange([&](server::Player& player) { player.set(field, value); });
    // Drops whatever the change itself sent, so that it cannot mix with the answer to the next
    // request.
    client.takeMessages();
  }
  int lit() {
    int count = 0;
    for (const auto& [key, value] : client.record().get("b_dragon").map()) count += value == 1;
    return count;
  }

  test::TestServer server;
  test::WireClient client{server, "ming"};
};

TEST_F(UltiRules, TheFirstUltimateAdvancedBecomesTheActiveOne) {
  set("level", 3);
  EXPECT_EQ(client.call(RPC::advanceUlti, 1), refusal("504"));
  // Numbers without an ultimate get an empty answer, which is not the same as a refusal.
  for (const int noUltimate : {0, 2, 5}) {
    EXPECT_THAT(client.call(RPC::advanceUlti, noUltimate), testing::IsEmpty()) << noUltimate;
  }
  set("dragonMoney", 50);  // exactly
  client.call(RPC::advanceUlti, 1);
  EXPECT_EQ(client.record().get("b_ulti", 1201)["level"], 1);
  EXPECT_EQ(client.record().number("activeUlti"), 1);
  EXPECT_EQ(client.record().number("dragonMoney"), 0);
  set("dragonMoney", 1000);

  // The character stands at level 3, so the ultimate may reach 3 as well; the next call would make
  // it 4.
  for (int level = 2; level <= 3; ++level) client.call(RPC::advanceUlti, 1);
  EXPECT_EQ(client.call(RPC::advanceUlti, 1), refusal("503")) << "not above the character";
  EXPECT_EQ(client.record().get("b_ulti", 1201)["level"], 3);
}

TEST_F(UltiRules, SeeksLightElementsUntilTheMiracleTakesThemAll) {
  EXPECT_EQ(client.call(RPC::callDragon), refusal("501"));
  EXPECT_EQ(client.record().number("dragonNum"), 5) << "a newcomer's seeks";
  const Value::List answer = client.call(RPC::getPearl);
  ASSERT_FALSE(answer.empty());
  EXPECT_EQ(answer.back().at(0), "onGetPearl") << "after the record's changes";
  const int found = answer.back().at(1).integer();
  EXPECT_EQ(client.record().number("dragonMoney"), found);
  EXPECT_EQ(client.record().number("dragonNum"), 4);

  // The seek has already lit what it found, so lighting it again neither costs nor pays.
  EXPECT_THAT(client.call(RPC::lightPearl, found), testing::IsEmpty());
  // Gives a different element that is still within 1 to 7: 3 leads to 4, and 7 wraps round to 1.
  const int other = found % 7 + 1;
  EXPECT_EQ(client.call(RPC::lightPearl, other), refusal("7"));
  set("money", 217 - DragonPearls::element(found).price);  // the other six exactly
  for (int element = 1; element <= 7; ++element) {
    if (element != found) client.call(RPC::lightPearl, element);
  }
  EXPECT_EQ(lit(), 7);
  EXPECT_EQ(client.record().number("money"), 0);
  // The elements 1 to 7 add up to 28. Finding 3, say, pays 3 and lighting the others pays 2 * 25,
  // which makes 53, or 56 - 3.
  EXPECT_EQ(client.record().number("dragonMoney"), 2 * 28 - found) << "lighting pays double";

  const Value::List miracle = client.call(RPC::callDragon);
  EXPECT_EQ(miracle.back(), Value::array({"onCallDragon"}));
  EXPECT_EQ(lit(), 0);
  EXPECT_EQ(client.record().number("dragonMoney"), 2 * 28 - found + 100);

  set("dragonNum", 0);
  EXPECT_THAT(client.call(RPC::getPearl), testing::IsEmpty());
}

}  // namespace
}  // namespace zumel

/*
 * Runs a rain in virtual time and checks how many drops exist and how far the front one has
 * fallen.
 */
#include "engine/ParticleRain.h"

#include "harness/Driver.h"

namespace zumel {
namespace {

TEST(ParticleRain, StartsDropsEvenlyAndReplacesThoseThatHaveLivedTheirLife) {
  test::Driver driver;
  auto& rain = driver.stage().add<ParticleRain>(
      "res/ui/ultima/fire.png", ParticleRain::Settings{.count = 10, .speed = 50, .life = 4},
      Random(1));

  driver.wait(1);
  // Ten drops in 4 seconds is one every 0.4: at 0, 0.4 and 0.8.
  ASSERT_EQ(rain.drops().size(), 3u);
  EXPECT_NEAR(rain.drops().front().y, -50, 1);

  driver.wait(10);
  EXPECT_EQ(rain.drops().size(), 10u);
  EXPECT_GT(rain.drops().front().y, -200);
}

}  // namespace
}  // namespace zumel

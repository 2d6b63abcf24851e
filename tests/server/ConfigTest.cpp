/*
 * Checks Config, which turns named formula texts into callable formulas and draws random figures
 * for eggs. The fixture stands in for the text source with a map and counts the lookups, so a test
 * can tell a formula that was kept from one built again. Formulas take their values in the order
 * of the names given to getFunc.
 */
#include <gmock/gmock.h>

#include "battle/ai/dsl/DSLValue.h"
#include "server/game/Config.h"

namespace zumel::server {
namespace {

struct ConfigTest : testing::Test {
  Random random{7};
  std::map<std::string, std::string> texts{
      {"petFight", "base = 30; bonus = base / 10; quality * base + level * bonus"},
      {"capped", "min(max(x, QUALITY_GREEN), MAX_GRADE) + abs(-1) + sqrt(4)"},
      {"roll", "floor(random() * 10)"},
      {"kinds", "EQUIP_RING * 10 + BAG_TYPE_MISSION + OCCUPATION_MINISTER / 4"},
      {"broken", "1 +"},
      {"talky", "\"words\""}};
  int asked = 0;
  // The lookup reads texts and asked through this, and the constructor is handed random, so all
  // three must be declared above config to exist before it.
  Config config{random, [this](const std::string& name) -> std::optional<std::string> {
                  ++asked;
                  const auto found = texts.find(name);
                  return found == texts.end() ? std::nullopt : std::optional(found->second);
                }};
};

TEST_F(ConfigTest, BuildsAFormulaOnceFromItsTextAndKeepsIt) {
  const Config::Formula* petFight = config.getFunc("petFight", {"quality", "level"});
  ASSERT_TRUE(petFight);
  // With quality 2 and level 5 the text gives base 30 and bonus 3, so 2 * 30 + 5 * 3 = 75.
  EXPECT_EQ((*petFight)(std::array{2.0, 5.0}), 75);
  // Other parameter names still return the first formula: the name alone is the key.
  EXPECT_EQ(config.getFunc("petFight", {"other", "names"}), petFight);
  EXPECT_EQ(asked, 1);

  const Config::Formula& capped = *config.getFunc("capped", {"x"});
  for (const auto& [x, expected] : {std::pair{0.0, 5.0}, {2.5, 5.5}, {9.0, 6.0}}) {
    EXPECT_EQ(capped(std::array{x}), expected) << x;
  }
  EXPECT_EQ((*config.getFunc("kinds", {}))({}), 85) << "every constant of one number";
  const Config::Formula& roll = *config.getFunc("roll", {});
  for (int i = 0; i < 50; ++i) {
    const double drawn = roll({});
    EXPECT_TRUE(drawn >= 0 && drawn <= 9 && drawn == std::floor(drawn)) << drawn;
  }
}

TEST_F(ConfigTest, AFormulaWithoutATextIsNothingAndBadOnesFail) {
  EXPECT_EQ(config.getFunc("unknown", {}), nullptr);
  EXPECT_FALSE(config.func.contains("unknown"));
  EXPECT_THROW(config.getFunc("broken", {}), battle::DSLError);
  EXPECT_THROW((*config.getFunc("talky", {}))({}), battle::DSLError);
  EXPECT_THROW((*config.getFunc("petFight", {"quality"}))(std::array{1.0}), battle::DSLError)
      << "one value short";
}

TEST_F(ConfigTest, EggsDrawFromTheServersGenerator) {
  for (int i = 0; i < 200; ++i) {
    const int gold = config.EGG_QUALITY_STRENGTH(Config::QUALITY_GOLD, 3);
    EXPECT_TRUE(gold >= -14 && gold <= -4) << gold;
    const int white = config.EGG_QUALITY_STRENGTH(Config::QUALITY_WHITE, 0);
    EXPECT_TRUE(white >= 5 && white <= 15) << white;
    const double aptitude = config.EGG_QUALITY_GENERATE(1000);
    EXPECT_TRUE(aptitude >= 100 && aptitude < 1048.69) << aptitude;
  }
  // Equal seeds must give equal draws, which fails if a draw takes chance from anywhere but the
  // generator passed in.
  Random first{7}, second{7};
  EXPECT_EQ(Config(first, {}).EGG_QUALITY_GENERATE(10),
            Config(second, {}).EGG_QUALITY_GENERATE(10));
}

}  // namespace
}  // namespace zumel::server

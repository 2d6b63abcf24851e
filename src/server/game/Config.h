// The designers' constants and formulas for the server's rules on pet eggs, gems, strengthening,
// bags, equipment and jobs. A formula is a text of the expression language, built into a function
// the first time that it is asked for and kept from then on.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/Random.h"

namespace zumel::server {

class Config {
 public:
  // Gives the formula text of a name, if there is one.
  using FormulaTexts = std::function<std::optional<std::string>(const std::string& name)>;
  // The parameters' values, in the order of their names. Throws DSLError when the formula fails.
  using Formula = std::function<double(std::span<const double>)>;

  Config(Random& random, FormulaTexts texts);

  // Pet quality grades, counted from 1.
  static constexpr int QUALITY_WHITE = 1, QUALITY_GREEN = 2, QUALITY_BLUE = 3, QUALITY_PURPLE = 4,
                       QUALITY_GOLD = 5;
  static constexpr std::array QUALITY{QUALITY_WHITE, QUALITY_GREEN, QUALITY_BLUE, QUALITY_PURPLE,
                                      QUALITY_GOLD};
  // By grade 1 to 5.
  static constexpr std::array GEM_ENERGY{1.0, 1 / 0.7, 1.5 / 0.7, 3.0, 4.0};
  static constexpr std::array GEM_SWALL_NUM{3, 5, 8, 12, 17, 23};
  struct Range {
    int low, high;
  };
  // By quality: the base points that strengthening an egg gives an ordinary player.
  static constexpr std::array<Range, 5> EGG_STRENGTHEN{
      {{5, 16}, {0, 11}, {-5, 6}, {-10, 1}, {-20, -9}}};
  static constexpr std::array EGG_STRENGTH_ADD{10, 10, 10, 10, 15};
  static constexpr std::array<Range, 5> EGG_QUALITY{
      {{0, 100}, {101, 200}, {201, 300}, {301, 400}, {401, 500}}};
  static constexpr int MAX_GRADE = 3;
  static constexpr int PET_TYPE_RECOVER = 1, PET_TYPE_DESTROY = 2, PET_TYPE_DEFENCE = 3,
                       PET_TYPE_AGILE = 4, PET_TYPE_ELEMENT = 5;
  static constexpr int ITEM_SYSTEM_CAPACITY = 9999;
  static constexpr int BAG_TYPE_COMMON = 1, BAG_TYPE_EQUIP = 2, BAG_TYPE_MATERIAL = 3,
                       BAG_TYPE_MISSION = 4;
  static constexpr int EQUIP_WEAPON = 1, EQUIP_ARMOR = 2, EQUIP_HELMET = 3, EQUIP_SHOES = 4,
                       EQUIP_GLOVES = 5, EQUIP_BELT = 6, EQUIP_BRACELET = 7, EQUIP_RING = 8;
  static constexpr int OCCUPATION_SWORDSMAN = 1, OCCUPATION_RED_HAT = 2, OCCUPATION_MASTER = 3,
                       OCCUPATION_MINISTER = 4;
  // Quality factors of combat power, by quality 1 to 5.
  static constexpr std::array EQUIP_QUALITY_RATE{1.0, 1.5, 2.0, 2.5, 4.0};
  static constexpr std::array GEM_QUALITY_RATE = EQUIP_QUALITY_RATE;

  // The aptitude of a newly hatched pet: from 0.1 times the highest quality up to about 1.05.
  double EGG_QUALITY_GENERATE(double highestQuality) const;
  // The points that strengthening an egg of that quality (1 to 5) adds.
  int EGG_QUALITY_STRENGTH(int quality, int vipLevel) const;

  // Nothing, and nothing kept, for a name without a text. Later calls for the same name get the
  // kept function, whatever parameters they name. Throws DSLError for a text that does not parse.
  const Formula* getFunc(const std::string& name, const std::vector<std::string>& parameters);

  std::map<std::string, Formula> func;

 private:
  Random& random_;
  FormulaTexts texts_;
};

// By quality 1 to 5: a pet's highest aptitude is its quality with what its advances add, times
// this.
inline constexpr std::array QUALITY_MAX_RATE{1.0, 1.1, 1.2, 1.37, 1.6};
// By quality 1 to 5: what turns pet quality into combat value.
inline constexpr std::array QUALITY_FIGHT_VALUE{30, 50, 100, 200, 300};
inline constexpr int BAG_CAPACITY = 50;

// The ways of paying for a strengthening, and a value for each.
enum class Payment { gold, money1, money2, money3 };
inline constexpr std::array QUALITY_STRENGTH_VALUE{10, 10, 15, 36};
// By payment, the chance that a strengthening succeeds in each of 13 tiers of 400 points, the
// tiers headed 400, 800 ... 5200.
inline constexpr int STRENGTH_TIER_POINTS = 400;
inline constexpr std::array<std::array<double, 13>, 4> QUALITY_STRENGTH_RATE{{
    {0.9, 0.8, 0.35, 0.1, 0.01, 0.001, 0.001, 0.001, 0.001, 0.001, 0.001, 0.001, 0.001},
    {0.9, 0.8, 0.5, 0.2, 0.12, 0.1, 0.05, 0.003, 0.003, 0.003, 0.003, 0.003, 0.003},
    {1, 1, 0.9, 0.6, 0.4, 0.30, 0.15, 0.05, 0.03, 0.03, 0.03, 0.03, 0.03},
    {1, 1, 1, 0.8, 0.75, 0.6, 0.5, 0.35, 0.12, 0.05, 0.05, 0.05, 0.05},
}};

}  // namespace zumel::server

#include "rules/Activities.h"

#include <cmath>

#include "data/Template.h"
#include "rules/PlayerRecord.h"
#include "rules/VipLogic.h"

namespace zumel {

std::optional<double> BountyLogic::colorRate(const Id& color) {
  static const IdMap<double> rates{{"1", 1}, {"2", 1.2}, {"3", 1.5}, {"4", 1.8}, {"5", 2.4}};
  const auto found = rates.find(color);
  if (found == rates.end()) return std::nullopt;
  return found->second;
}

namespace {

double tens(int level) { return std::floor(level / 10.0) * 10; }

}  // namespace

double BountyLogic::getGold(int level, const Id& color) {
  return std::ceil(2000 * tens(level) * colorRate(color).value_or(0));
}

double BountyLogic::getPetMoney(int level, const Id& color) {
  return std::ceil(tens(level) * colorRate(color).value_or(0));
}

int AppleLogic::allowance(const Template& templates, const PlayerRecord& player) {
  return static_cast<int>(VipLogic::getLevelValue(templates, player, "apple"));
}

double AppleLogic::price(const Template& templates, int appleNum) {
  double price = fallbackPrice;
  for (int band = 1; band <= 20; ++band) {
    const Row* row = templates.find("Apple", band);
    if (!row) continue;
    price = row->number("money");
    if (appleNum + 1 <= row->number("num")) break;
  }
  return price;
}

int AppleLogic::freeLeft(const Template& templates, int appleNum) {
  const Row* first = templates.find("Apple", 1);
  return std::max(0, (first ? first->integer("num") : 0) - appleNum);
}

double AppleLogic::getGold(int level) { return 50000 + std::max(0, level - 30) * 10000.0; }

double QuizLogic::seconds(double totalTime) {
  const double seconds = totalTime / 1000;
  return seconds <= 0 ? fallbackSeconds : seconds;
}

double QuizLogic::coins(int level, int count, double seconds) {
  const double rate = seconds < 20 ? 1.5 : seconds < 40 ? 1.2 : 1;
  const double base = level < 30 ? 5000 : 7500 + (level - 30) * 1500.0;
  return std::floor(base * count * rate);
}

}  // namespace zumel

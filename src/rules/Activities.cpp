/*
 * Turns a level, a colour, a number of tries or a seat into what the activities pay or cost. The
 * rates of bounties, quiz and seats are fixed here, while the apple's bands and the seat's base
 * experience are read from the templates at each call. Only BountyTargets keeps anything between
 * calls: pointers to template rows, so it must not outlive them.
 */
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

// Level 27 counts as 20, and level 9 as 0.
double tens(int level) {
  return std::floor(level / double{BountyLogic::payingLevel}) * BountyLogic::payingLevel;
}

}  // namespace

// Level 27 with colour "3" gives 2000 * 20 * 1.5 = 60000.
double BountyLogic::getGold(int level, const Id& color) {
  return std::ceil(2000 * tens(level) * colorRate(color).value_or(0));
}

double BountyLogic::getPetMoney(int level, const Id& color) {
  return std::ceil(tens(level) * colorRate(color).value_or(0));
}

BountyTargets::BountyTargets(const Template& templates) {
  // If two rows share an `el`, emplace keeps the first.
  for (const Row* row : templates.getTemplate("Bh")) targets_.emplace(row->text("el"), row);
}

const Row* BountyTargets::find(const Id& el) const {
  const auto found = targets_.find(el);
  return found == targets_.end() ? nullptr : found->second;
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
    // The next try is appleNum + 1. If band 1 has a `num` of 3, an appleNum of 2 still takes its
    // price and 3 moves on to band 2. Past the last band, the price read last stands.
    if (appleNum + 1 <= row->number("num")) break;
  }
  return price;
}

int AppleLogic::freeLeft(const Template& templates, int appleNum) {
  const Row* first = templates.find("Apple", 1);
  // The first band's `num` is the number of free tries; the max stops the count at 0 once more
  // have been used.
  return std::max(0, (first ? first->integer("num") : 0) - appleNum);
}

// Flat up to level 30, then 10000 more for each level: 35 gives 100000.
double AppleLogic::getGold(int level) { return 50000 + std::max(0, level - 30) * 10000.0; }

double QuizLogic::seconds(double totalTime) {
  const double seconds = totalTime / 1000;
  // A total of zero or less becomes 40 seconds, which earns the plain rate in coins() and not the
  // one for the quickest.
  return seconds <= 0 ? fallbackSeconds : seconds;
}

// Level 32 with a count of 8 in 15 seconds: (7500 + 2 * 1500) * 8 * 1.5 = 126000.
double QuizLogic::coins(int level, int count, double seconds) {
  const double rate = seconds < 20 ? 1.5 : seconds < 40 ? 1.2 : 1;
  const double base = level < 30 ? 5000 : 7500 + (level - 30) * 1500.0;
  return std::floor(base * count * rate);
}

namespace {

struct SeatGrade {
  int lastSeat;
  double rate;
  const char* label;
};
// Must stay sorted by lastSeat, since getGrade takes the first entry that reaches the seat: 4 to 8
// fall to the third. An entry's place plus one is its grade.
constexpr SeatGrade seatGrades[] = {
    {1, 3, "至尊位"}, {3, 2, "传说位"}, {8, 1.5, "史诗位"}, {16, 1.2, "精良位"}, {32, 1, "普通位"}};

}  // namespace

int SeatGrades::getGrade(int seat) {
  for (int grade = 1; const SeatGrade& each : seatGrades) {
    if (seat <= each.lastSeat) return grade;
    ++grade;
  }
  return 5;
}

double SeatGrades::getRate(int grade) {
  return grade >= 1 && grade <= 5 ? seatGrades[grade - 1].rate : 0;
}

const char* SeatGrades::getLabel(int grade) {
  return grade >= 1 && grade <= 5 ? seatGrades[grade - 1].label : "";
}

double SeatGrades::getExp(const Template& templates, const PlayerRecord& player, double time) {
  const Row* level = templates.get("MaxValue", player.level());
  const double base = level ? level->number("playerExp") : 0;
  const double rate = getRate(getGrade(player.integer("seatIndex")));
  // Each 60 units of time earn 0.0005 of the level's playerExp, times the grade's rate. With a
  // playerExp of 100000, seat 5 and 600 units, that is 100000 * 0.0005 * 1.5 * 10 = 750.
  return std::floor(base * 0.0005 * rate * (time - player.number("seatST")) / 60);
}

}  // namespace zumel

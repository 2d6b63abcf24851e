// What the client shows and the server pays alike for the bounties, the golden apples, the quiz
// and the training seats.
#pragma once

#include <optional>

#include "base/Id.h"

namespace zumel {

class PlayerRecord;
class Row;
class Template;

namespace BountyLogic {

// Below it a bounty pays nothing, since the rewards count the level in whole tens.
inline constexpr int payingLevel = 10;

// Of the colours "1" to "5"; none for any other.
std::optional<double> colorRate(const Id& color);
// Both count the player's level in whole tens; 0 for an unknown colour.
double getGold(int level, const Id& color);
double getPetMoney(int level, const Id& color);

}  // namespace BountyLogic

// The bounty targets, read once from "Bh" and kept under their `el`, which is what the record's
// slots name: a row's id plays no part.
class BountyTargets {
 public:
  explicit BountyTargets(const Template& templates);

  // None for an `el` that no row has.
  const Row* find(const Id& el) const;
  const IdMap<const Row*>& all() const { return targets_; }

 private:
  IdMap<const Row*> targets_;
};

namespace AppleLogic {

inline constexpr double fallbackPrice = 1000;

// The tries of a day at the player's VIP level.
int allowance(const Template& templates, const PlayerRecord& player);
// In diamonds: that of the first band of "Apple" that holds the next try, else of the last band.
double price(const Template& templates, int appleNum);
int freeLeft(const Template& templates, int appleNum);
double getGold(int level);

}  // namespace AppleLogic

namespace QuizLogic {

inline constexpr int maxQuestion = 10;
inline constexpr int runsPerDay = 10;
inline constexpr double fallbackSeconds = 40;

// The time that counts, from the summed answer times in milliseconds.
double seconds(double totalTime);
double coins(int level, int count, double seconds);

}  // namespace QuizLogic

namespace SeatGrades {

inline constexpr int seats = 32;

// 1 to 5 for the seats 1 to 32, 5 beyond.
int getGrade(int seat);
// 0 and "" for a grade that does not exist.
double getRate(int grade);
const char* getLabel(int grade);
// What the own seat has earned by a moment, counted from seatST.
double getExp(const Template& templates, const PlayerRecord& player, double time);

}  // namespace SeatGrades
}  // namespace zumel

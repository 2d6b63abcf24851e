// What a daily quest pays. The server deals each one a grade, from "2" to "6"; any other pays
// nothing.
#pragma once

#include "base/Id.h"

namespace zumel {

class Template;

namespace DailyQuestLogic {

inline constexpr int maxQuests = 20;  // In one day.

struct Reward {
  double exp = 0;
  double gold = 0;
  int score = 0;
};

Reward getReward(const Template& templates, int level, const Key& grade);

}  // namespace DailyQuestLogic
}  // namespace zumel

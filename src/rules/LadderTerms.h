// The arena ladder's prices and daily rewards, which the screen shows and the server charges.
#pragma once

#include <optional>

namespace zumel {

class Template;

namespace LadderTerms {

// The diamonds that the next challenge costs when `bought` have been bought today: by the table
// "Ladder", whose rows name the last purchase that they price.
double priceAfter(const Template& templates, int bought);

struct Reward {
  double gold = 0, holy = 0;
};

// By the rows "1" to "10" of "LadderJL": each covers the places after the previous row's `num` up
// to its own, and a `num` of 0 all the rest. A place beyond every row takes row "10".
std::optional<Reward> rewardOf(const Template& templates, double place);

}  // namespace LadderTerms
}  // namespace zumel

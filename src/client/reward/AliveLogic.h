// The most activeness that a day can give.
#pragma once

namespace zumel {

class Template;

namespace AliveLogic {

// The points of every task there is, also of those that the record lacks today.
double getMaxScore(const Template& templates);

}  // namespace AliveLogic
}  // namespace zumel

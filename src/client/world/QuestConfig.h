// The states in which a quest stands for the person who gives it or takes it back.
#pragma once

namespace zumel::QuestConfig {

enum class State { Acceptable = 0, Accepted = 1, Completed = 2, Unacceptable = 3, Submitable = 4 };

// Which of two states claims the marker over the person's head: one that may be handed in, then
// one on offer, then one under way, then one not yet allowed. A lower rank wins.
constexpr int markerRank(State state) {
  switch (state) {
    case State::Submitable: return 0;
    case State::Acceptable: return 1;
    case State::Accepted: return 2;
    case State::Unacceptable: return 3;
    case State::Completed: break;
  }
  return 4;
}

}  // namespace zumel::QuestConfig

// A player who knows nothing of the game: taps whatever prompts, speaks or is pointed at, fights
// when there is a fight, and otherwise waits, after a step on the spot when nothing at all is
// shown.
#pragma once

#include <gtest/gtest.h>

#include "players/Gamer.h"

namespace zumel::test {

class Newcomer : public Gamer {
 public:
  using Gamer::Gamer;

  // The account that signUp makes.
  static constexpr const char* account = "lan";

  // Makes an account and a character of that job, and waits for the town.
  void signUp(int job);
  // Fails when beaten, left standing with nothing to follow, or led in circles.
  testing::AssertionResult followUntil(const std::function<bool()>& arrived);

  // Whether the weapon worn is of this quality.
  bool wields(char quality);
  bool isStoryOver();
  // The four goals that the first stage of the story reaches, and their box.
  void claimFirstGoals();

  // Follows the tutorial until the line's step of that index has shown.
  testing::AssertionResult followLine(std::string_view line, int index);

  // The arrows' labels in the order of their first showing, of which the gallery gets a picture.
  std::vector<std::string> followed;
  // What those pictures are called after, when not after the job: one lesson of the tutorial.
  std::string lesson;
  int fights = 0;
  // How long each look at the screen takes before the next tap.
  double turnSeconds = 0.6;
  // Asked after every turn, so that a scenario can note what has come.
  std::function<void()> afterTurn;

 private:
  // Each answers whether it found something to do.
  bool act();
  bool followArrow();
  bool talk();
  bool leave(const std::string& screen);
  bool tapIf(const Node* node);
  void wander();

  bool isOpen(std::string_view screen);
};

}  // namespace zumel::test

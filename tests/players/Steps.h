// What a player does at one feature, as several scenarios do it.
#pragma once

#include "players/Gamer.h"

namespace zumel::test {

// The chat screen, from the main screen; an unfolded menu, which lies over its button, is folded.
void openChat(Gamer& gamer);
// On the chat screen's channel that is shown.
void say(Gamer& gamer, std::string_view text);
// The quiz that is on the screen, ten questions, each answered right.
void answerQuiz(Gamer& gamer);
// The button of the shop's row that names this item.
void buy(Gamer& gamer, std::string_view name);
// The button of this text in the list row that shows `label`.
void tapInRow(Gamer& gamer, std::string_view label, std::string_view button);

}  // namespace zumel::test

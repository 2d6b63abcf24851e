/*
 * Plays single features through what the screen shows, finding buttons by picture or text and
 * pausing for the answer. A missing shop item or row throws, so that a scenario stops where it
 * went wrong.
 */
#include "players/Steps.h"

#include "data/Content.h"
#include "engine/Text.h"
#include "ui/Pictures.h"

namespace zumel::test {
namespace {

bool isInside(const Node& node, const Node& whole) {
  return &node == &whole || (node.parent() && isInside(*node.parent(), whole));
}

}  // namespace

void openChat(Gamer& gamer) {
  // This picture shows while the menu is unfolded; tapping it when absent is avoided.
  if (gamer.findImage(uiPicture("main", "control2"))) gamer.tapImage(uiPicture("main", "control2"));
  gamer.wait(0.5);
  gamer.tapImage(uiPicture("chat", "icon"));
  gamer.wait(0.5);
}

void say(Gamer& gamer, std::string_view text) {
  gamer.tapImage(uiPicture("chat", "border2"));
  gamer.type(text);
  gamer.tapImage(uiPicture("chat", "enter"));
}

void answerQuiz(Gamer& gamer) {
  gamer.wait(2.5);
  const auto& questions = gamer.core().content.templates.getTemplate("Answer");
  for (int question = 1; question <= 10; ++question) {
    for (const Row* row : questions) {
      // The first answer is compared as well, which tells apart rows that share a question. When
      // no row fits, nothing is tapped and the round passes.
      if (gamer.shows("Q. " + row->text("question")) && gamer.shows("A. " + row->text("answer1"))) {
        gamer.tapImage(row->text("right") == "1" ? "res/ui/game/answer/A1.png"
                                                 : "res/ui/game/answer/B1.png");
        break;
      }
    }
    gamer.wait(1.6);
  }
}

void buy(Gamer& gamer, std::string_view name) {
  const Node* label = gamer.findText(name);
  if (!label) throw std::runtime_error("the shop does not sell " + std::string(name));
  // The point is in the label's own coordinates and so moves with its row: a label 20 high gives
  // (240, -14).
  gamer.tap(label->toStage()(Point{240, label->height() / 2 - 24}));
  gamer.wait(0.5);
}

// Climbs from the label outwards, and the first holder with such a button wins. Starting from the
// outermost would find the button of some other row.
void tapInRow(Gamer& gamer, std::string_view label, std::string_view button) {
  const Node* shown = gamer.findText(label);
  if (!shown) throw std::runtime_error("no row shows " + std::string(label));
  // The row is the nearest of the label's holders that also holds the button.
  for (const Node* row = shown->parent(); row; row = row->parent()) {
    for (Node* node : gamer.shownNodes()) {
      const auto* text = dynamic_cast<const Text*>(node);
      if (text && text->text() == button && isInside(*text, *row)) {
        gamer.tap(*text);
        gamer.wait(0.5);
        return;
      }
    }
  }
  throw std::runtime_error("no " + std::string(button) + " beside " + std::string(label));
}

}  // namespace zumel::test

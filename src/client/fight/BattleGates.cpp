#include "client/fight/BattleGates.h"

#include "client/story/IntroPanel.h"
#include "client/story/StoryPanel.h"
#include "rules/DungeonLogic.h"

namespace zumel {

BattleGates::BattleGates(Core& core, const Key& dungeonId)
    : Module(core), dungeon_(templates().find("Dungeon", dungeonId)) {}

bool BattleGates::hold() {
  if (!dungeon_) return false;
  if (story_ == Gate::Closed) startStory();
  if (story_ == Gate::Passed && intro_ == Gate::Closed) openIntro();
  return intro_ != Gate::Passed;
}

void BattleGates::startStory() {
  const bool due =
      dungeon_->has("story") && !DungeonLogic(templates(), player()).isClear(dungeon_->id());
  story_ = due ? Gate::Showing : Gate::Passed;
  if (!due) return;
  // The strip keeps this call after a battle that is torn down, but drops it when next it plays.
  core().screens.get<StoryPanel>().play(
      dungeon_->text("story"), [this] { story_ = Gate::Passed; }, StoryPanel::Place::Battle);
}

void BattleGates::openIntro() {
  intro_ = dungeon_->has("intro") ? Gate::Showing : Gate::Passed;
  if (intro_ == Gate::Passed) return;
  introPanel_ = IntroPanel::open(core(), dungeon_->text("intro"), [this] {
    intro_ = Gate::Passed;
    introPanel_.remove();
  });
}

}  // namespace zumel

#include "client/fight/BattleStory.h"

#include "client/story/StoryPanel.h"
#include "rules/DungeonLogic.h"

namespace zumel {

BattleStory::BattleStory(Core& core, const Row* dungeon)
    : Module(core), dungeon_(dungeon), state_(dungeon ? State::Closed : State::Passed) {}

bool BattleStory::start() {
  if (state_ != State::Closed) return state_ == State::Showing;
  const bool due =
      dungeon_->has("story") && !DungeonLogic(templates(), player()).isClear(dungeon_->id());
  state_ = due ? State::Showing : State::Passed;
  if (!due) return false;
  // The strip keeps this call after a battle that is torn down, but drops it when next it plays.
  core().screens.get<StoryPanel>().play(
      dungeon_->text("story"), [this] { over(); }, StoryPanel::Place::Battle);
  return true;
}

void BattleStory::over() { state_ = State::Passed; }

}  // namespace zumel

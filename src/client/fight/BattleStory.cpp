#include "client/fight/BattleStory.h"

#include "client/story/StoryPanel.h"
#include "net/rpc/Dungeon.h"
#include "rules/DungeonLogic.h"

namespace zumel {

bool seenOnce(const PlayerRecord& player, std::string_view kind, const std::string& id) {
  return player.get("b_seen", std::string(kind) + ':' + id).truthy();
}

BattleStory::BattleStory(Core& core, const Row* dungeon)
    : Module(core), dungeon_(dungeon), state_(dungeon ? State::Closed : State::Passed) {}

bool BattleStory::start() {
  if (state_ != State::Closed) return state_ == State::Showing;
  const std::string story = dungeon_->text("story");
  // A dungeon cleared before the server kept what was seen has had its story too.
  const bool due = dungeon_->has("story") && !seenOnce(player(), "story", story) &&
                   !DungeonLogic(templates(), player()).isClear(dungeon_->id());
  state_ = due ? State::Showing : State::Passed;
  if (!due) return false;
  // The strip keeps this call after a battle that is torn down, but drops it when next it plays.
  core().screens.get<StoryPanel>().play(
      story,
      [this, story] {
        state_ = State::Passed;
        request(RPC::seen, "story", story);
      },
      StoryPanel::Place::Battle);
  return true;
}

}  // namespace zumel

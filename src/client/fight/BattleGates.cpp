#include "client/fight/BattleGates.h"

#include "client/story/IntroPanel.h"
#include "client/story/StoryPanel.h"
#include "net/rpc/Dungeon.h"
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

bool BattleGates::seen(std::string_view kind, const std::string& id) const {
  return player().get(seenContainer, std::string(kind) + ':' + id).truthy();
}

void BattleGates::startStory() {
  const std::string story = dungeon_->text("story");
  // A dungeon cleared before the server kept what was seen has had its story too.
  const bool due = dungeon_->has("story") && !seen("story", story) &&
                   !DungeonLogic(templates(), player()).isClear(dungeon_->id());
  story_ = due ? Gate::Showing : Gate::Passed;
  if (!due) return;
  // The strip keeps this call after a battle that is torn down, but drops it when next it plays.
  core().screens.get<StoryPanel>().play(
      story,
      [this, story] {
        story_ = Gate::Passed;
        request(RPC::seen, "story", story);
      },
      StoryPanel::Place::Battle);
}

void BattleGates::openIntro() {
  const std::string intro = dungeon_->text("intro");
  intro_ = dungeon_->has("intro") && !seen("intro", intro) ? Gate::Showing : Gate::Passed;
  if (intro_ == Gate::Passed) return;
  introPanel_ = IntroPanel::open(core(), intro, [this, intro] {
    intro_ = Gate::Passed;
    introPanel_.remove();
    request(RPC::seen, "intro", intro);
  });
}

}  // namespace zumel

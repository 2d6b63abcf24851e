#include "client/fight/BattleIntro.h"

#include "client/fight/BattleStory.h"
#include "client/story/IntroPanel.h"
#include "net/rpc/Dungeon.h"

namespace zumel {

BattleIntro::BattleIntro(Core& core, const Row* dungeon)
    : Module(core), dungeon_(dungeon), state_(dungeon ? State::NotAsked : State::Done) {}

bool BattleIntro::open() {
  if (state_ != State::NotAsked) return state_ == State::Showing;
  const std::string intro = dungeon_->text("intro");
  const bool due = dungeon_->has("intro") && !seenOnce(player(), "intro", intro);
  state_ = due ? State::Showing : State::Done;
  if (!due) return false;
  introPanel_ = IntroPanel::open(core(), intro, [this, intro] {
    close();
    request(RPC::seen, "intro", intro);
  });
  return true;
}

void BattleIntro::close() {
  state_ = State::Done;
  introPanel_.remove();
}

}  // namespace zumel

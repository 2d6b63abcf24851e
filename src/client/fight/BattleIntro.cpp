/*
 * Keeps the gate as one state: the first open settles whether there is an intro, later calls only
 * report it, and the panel's callback ends the wait.
 */
#include "client/fight/BattleIntro.h"

#include "client/story/IntroPanel.h"

namespace zumel {

BattleIntro::BattleIntro(Core& core, const Row* dungeon)
    : Module(core), dungeon_(dungeon), state_(dungeon ? State::NotAsked : State::Done) {}

bool BattleIntro::open() {
  // A null dungeon starts as Done and returns here, before the row is read.
  if (state_ != State::NotAsked) return state_ == State::Showing;
  state_ = dungeon_->has("intro") ? State::Showing : State::Done;
  if (state_ == State::Done) return false;
  introPanel_ = IntroPanel::open(core(), dungeon_->text("intro"), [this] { close(); });
  return true;
}

void BattleIntro::close() {
  state_ = State::Done;
  introPanel_.remove();
}

}  // namespace zumel

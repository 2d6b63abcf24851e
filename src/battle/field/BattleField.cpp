/*
 * Steps the whole battle, one frame per call. A frame advances the clock, queues the own
 * character's command, lets the objects act in list order, and only then takes out those queued
 * for removal and advances the views. Live and replayed frames differ only in where the input
 * comes from. The end takes two steps: the client's judgement files the log and lets the fight go
 * on, and the server's result stops it at the start of a later frame.
 */
#include "battle/field/BattleField.h"

#include <algorithm>

#include "data/Row.h"

namespace zumel::battle {

BattleField::BattleField(BattleDesign& design, BattleData data)
    : design_(design),
      data_(std::move(data)),
      ground_(data_.field->number("ground")),
      width_(data_.field->number("width")),
      random_(data_.seed) {
  // No listener is set yet, so these additions go to the silent default one; start() reports the
  // objects again.
  for (const ObjectData& object : data_.objects) enter(object);
}

BattleField::~BattleField() = default;

void BattleField::enter(const ObjectData& data) {
  BattleProperty property(design_.properties());
  if (data.creature) {
    property.initCreatureProperty(*data.creature, data.level);
    property = property.getBattleProperty();
  }
  // Applied last, so that an enemy's own values win over those worked out from its creature and
  // level.
  for (const auto& [id, value] : data.property) property.setProp(id, value);

  BattleObj& obj = makeObject(data, std::move(property));
  addObject(obj);
  // Stays null if no character with that id has entered yet.
  if (data.group == Group::Pet) obj.master = getPlayer(data.masterID);
  if (obj.master) obj.master->petList.push_back(&obj);
  if (data.isOwn) currentPlayer_ = &obj;
  if (data.isBoss) boss_ = &obj;
}

BattleObj& BattleField::makeObject(ObjectData data, BattleProperty property) {
  auto obj = std::make_unique<BattleObj>(*this, std::move(data), std::move(property));
  // The vector owns the object through a pointer, so the returned reference stays valid when the
  // vector grows.
  return *made_.emplace_back(std::move(obj));
}

void BattleField::addObject(BattleObj& obj) {
  obj.index = nextIndex_++;
  battleObjList_.push_back(&obj);
  if (!obj.isProjectile()) {
    team_.add(obj);
    battleLog_->logBattleObjInit({obj.index, obj.team(), obj.group(), obj.data().id, tick_});
  }
  listener_->onObjectAdded(obj);
}

void BattleField::start(BattleListener& listener) {
  isStart_ = true;
  listener_ = &listener;
  for (const BattleObj* obj : battleObjList_) listener.onObjectAdded(*obj);
}

void BattleField::doProcess(const PadState& pad) {
  frame([&] { return checkPad(pad); });
}

void BattleField::replayFrame(const PlayerInput& input) {
  frame([&] { return input; });
}

void BattleField::frame(const auto& input) {
  // The input is passed as a function because checkPad stamps it with the tick, which must have
  // moved on first.
  tick_ += BattleConfig::STEP;
  if (isEnd_ && serverResult_ && isStart_) return clientEnd();

  queue(input());
  // The count is taken beforehand, so objects added during the loop wait for the next frame. An
  // index is used since such an addition may reallocate the list.
  for (size_t i = 0, present = battleObjList_.size(); i < present; ++i) {
    battleObjList_[i]->process();
    if (!isStart_) return;
  }
  removeQueued();
  for (BattleObj* obj : battleObjList_) obj->view.enterFrame();
}

void BattleField::clientEnd() {
  // Cleared before the call, so the listener already sees a stopped field, and later frames do not
  // report the end again.
  isStart_ = false;
  listener_->onEnded(*serverResult_);
}

// A button without a skill, an empty slot's, holds "" and is an action too, which every state
// refuses, since no skill has that id.
PlayerInput BattleField::checkPad(const PadState& pad) const {
  const bool steering = pad.dir != 0;
  // A held button goes before the stick, which then only gives the direction of the skill.
  if (pad.tapSkill) {
    return {tick_, CommandConfig::ACTION, steering ? pad.dir : currentPlayer_->dir(),
            *pad.tapSkill};
  }
  return {tick_, steering ? CommandConfig::RUN : CommandConfig::STAND, pad.dir};
}

// Only changes are kept, since a command that is the same as the last one acts the same.
void BattleField::queue(const PlayerInput& input) {
  // Five frames of RUN followed by one of STAND leave two recorded inputs, though the character is
  // given six commands.
  if (inputs_.empty() || !inputs_.back().sameCommand(input)) {
    inputs_.push_back(input);
    inputs_.back().tick = tick_;
  }
  CommandPtr command =
      input.type == CommandConfig::ACTION
          ? Command::action(input.skill.empty() ? nullptr : design_.skill(input.skill), input.dir)
          : Command::make(input.type, input.dir);
  currentPlayer_->commands.addCommand(tick_, std::move(command));
}

void BattleField::removeQueued() {
  bool lostFighter = false;
  for (BattleObj* obj : removeList_) {
    // An object queued twice is found only once, so the team and the listener hear of its removal
    // a single time.
    if (std::erase(battleObjList_, obj) == 0) continue;
    if (!obj->isProjectile()) {
      team_.removeObj(*obj);
      lostFighter = true;
    }
    listener_->onObjectRemoved(*obj);
  }
  removeList_.clear();
  // A script or a path may have taken away the last of a side without any death.
  if (!lostFighter) return;
  if (const auto result = clientCheckBattleEnd(Side::A)) clientExitBattle(*result);
}

BattleObj* BattleField::getPlayer(const Id& aid) const {
  const auto found = std::ranges::find_if(battleObjList_, [&](const BattleObj* obj) {
    return obj->group() == Group::Char && obj->data().id == aid;
  });
  return found == battleObjList_.end() ? nullptr : *found;
}

std::vector<BattleObj*> BattleField::getObjects(BattleObj& src, Relation relation) const {
  // Skips null entries, so a missing master or target gives an empty list. The result is a copy,
  // which stays intact when objects join or leave the field.
  const auto living = [](std::span<BattleObj* const> candidates, BattleObj* except = nullptr) {
    std::vector<BattleObj*> objects;
    objects.reserve(candidates.size());
    for (BattleObj* obj : candidates) {
      if (obj && obj != except && !obj->isDead()) objects.push_back(obj);
    }
    return objects;
  };
  switch (relation) {
    case Relation::Self: return living(std::array{&src});
    case Relation::All: return living(team_.getBattleObjList());
    case Relation::Ally: return living(team_.getBattleObjList(src.team()));
    case Relation::Enemy: return living(team_.getBattleObjList(opposite(src.team())));
    case Relation::AllyExceptSelf: return living(team_.getBattleObjList(src.team()), &src);
    case Relation::Master: return living(std::array{src.master});
    case Relation::MasterTarget:
      return living(std::array{src.master ? src.master->target : nullptr});
    default: return {};
  }
}

std::optional<BattleResult> BattleField::clientCheckBattleEnd(Side side) const {
  using enum BattleResult;
  const bool lost = team_.isWipedOut(side), won = team_.isWipedOut(opposite(side));
  if (!lost && !won) return std::nullopt;
  // A side that is wiped out alone has lost; if both are, it is a draw.
  return !lost ? Win : won ? Draw : Lose;
}

// Each side's last combo is logged twice, and the statistics that add combos up count it so.
void BattleField::clientExitBattle(BattleResult result) {
  // Also true once the server has given its result, so onJudged is not called after that.
  if (isEnd_) return;
  for (const Side side : {Side::A, Side::B}) {
    team_.getTeamPData(side).record();
    team_.getTeamPData(side).close();
  }
  battleLog_->logBattleEnd(tick_);
  // Filed before the damage total is read from filedLog_ below.
  filedLog_.add(ID(), battleLog_);
  isEnd_ = true;

  // The copy ends with the last input repeated at the final tick, which shows how long it was
  // held: inputs at 100 and 400 in a battle judged at 700 get a third at 700.
  PlayerInputs inputs = inputs_;
  if (!inputs.empty() && inputs.back().tick != tick_) {
    inputs.push_back(inputs.back());
    inputs.back().tick = tick_;
  }
  listener_->onJudged(
      {result, data_.bfInstID, data_.bfTempID, filedLog_.pTotalDamage(), std::move(inputs)});
}

void BattleField::serverExit(BattleResult result) {
  // Only noted here, since the call may come between frames; a second result before the next frame
  // replaces the first.
  isEnd_ = true;
  serverResult_ = result;
}

}  // namespace zumel::battle

// One battle, from its data to its judgement. It moves only when it is stepped, and the same data
// and the same input give the same fight, bit for bit. Those who show it hold it as const.
#pragma once

#include "battle/SimpleRandom.h"
#include "battle/design/BattleDesign.h"
#include "battle/field/BattleData.h"
#include "battle/field/BattleListener.h"
#include "battle/field/BattleObj.h"
#include "battle/field/BattleTeam.h"
#include "battle/field/PlayerInput.h"
#include "battle/log/DungeonLog.h"

namespace zumel::battle {

// The stick and the skill pad at the start of a frame.
struct PadState {
  int dir = 0;                      // 0 while the stick is centred.
  std::optional<Id> tapSkill = {};  // The button that is held.
};

class BattleField {
 public:
  BattleField(BattleDesign& design, BattleData data);
  BattleField(const BattleField&) = delete;
  ~BattleField();

  // The listener hears at once of the objects that are there.
  void start(BattleListener& listener);
  // One logic frame. Once the result is shown, a frame only moves the clock, reads the pad and
  // runs the first object.
  void doProcess(const PadState& pad);
  // The same, for a replay: the input's tick is that of the frame.
  void replayFrame(const PlayerInput& input);
  // The server's verdict, which may come before the client's own; then no log is filed. The next
  // frame ends the battle.
  void serverExit(BattleResult result);

  Id ID() const { return data_.bfInstID.text(); }
  const BattleData& getData() const { return data_; }
  double ground() const { return ground_; }
  double width() const { return width_; }
  int tick() const { return tick_; }
  bool isStart() const { return isStart_; }
  // Judged by the client or by the server.
  bool isEnd() const { return isEnd_; }
  // Empty until the client's own judgement, and for good when the server ended the battle first.
  const DungeonLog& getLog() const { return filedLog_; }
  // Up to the judgement, and afterwards up to the last frame.
  const PlayerInputs& inputs() const { return inputs_; }

  // All that are on the field, projectiles too, in the order of their indices. Scripts add to it.
  const std::vector<BattleObj*>& getBattleObjList() const { return battleObjList_; }
  BattleObj& currentPlayer() const { return *currentPlayer_; }
  BattleObj* getBoss() const { return boss_; }
  BattleObj* getPlayer(const Id& aid) const;
  // The living objects in that relation to `src`. Of projectiles, only `src` itself can be one.
  std::vector<BattleObj*> getObjects(BattleObj& src, Relation relation) const;

  // The rest is for the rules of the fight.

  BattleDesign& design() { return design_; }
  BattleListener& listener() { return *listener_; }
  SimpleRandom& random() { return random_; }
  BattleTeam& team() { return team_; }
  BattleFieldLog& battleLog() { return *battleLog_; }
  // How many scripts are running within each other.
  int& scriptDepth() { return scriptDepth_; }

  // An object that is not on the field yet.
  BattleObj& makeObject(ObjectData data, BattleProperty property);
  // One that is added during a frame first acts in the next.
  void addObject(BattleObj& obj);
  // At the end of the frame.
  void removeObject(BattleObj& obj) { removeList_.push_back(&obj); }
  // For a side: nothing while both sides stand, else how the battle has ended for it.
  std::optional<BattleResult> clientCheckBattleEnd(Side side) const;
  // Files the log and tells the listener, once: later judgements change nothing.
  void clientExitBattle(BattleResult result);

 private:
  void enter(const ObjectData& data);
  void frame(const auto& input);
  // What the own character is to do, from the stick and the button that is held.
  PlayerInput checkPad(const PadState& pad) const;
  void queue(const PlayerInput& input);
  void removeQueued();
  // Shows the server's result: the field stops running.
  void clientEnd();

  BattleDesign& design_;
  const BattleData data_;
  const double ground_, width_;
  SimpleRandom random_;
  const std::shared_ptr<BattleFieldLog> battleLog_ = std::make_shared<BattleFieldLog>();
  DungeonLog filedLog_;
  PlayerInputs inputs_;
  BattleTeam team_{*battleLog_};
  BattleListener nobody_;
  BattleListener* listener_ = &nobody_;

  // Every object ever made, so that no target, caster or owner is ever left dangling.
  std::vector<std::unique_ptr<BattleObj>> made_;
  std::vector<BattleObj*> battleObjList_, removeList_;
  BattleObj* currentPlayer_ = nullptr;
  BattleObj* boss_ = nullptr;

  int tick_ = 0;
  int nextIndex_ = 1;
  int scriptDepth_ = 0;
  bool isStart_ = false, isEnd_ = false;
  std::optional<BattleResult> serverResult_;
};

}  // namespace zumel::battle

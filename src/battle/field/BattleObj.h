// One participant of a battle: a character, a pet, an enemy, or a projectile, which is an object
// whose whole life is one use of a skill. States, paths and scripts move and change it; everyone
// outside of the fight holds it as const.
#pragma once

#include "battle/command/CommandManager.h"
#include "battle/field/BattleData.h"
#include "battle/field/BattleListener.h"
#include "battle/field/BattleObjView.h"
#include "battle/field/BattleStateConfig.h"
#include "battle/field/BuffManager.h"
#include "battle/field/HitManager.h"
#include "battle/field/SkillCDManager.h"
#include "battle/property/BattleProperty.h"
#include "battle/property/EnergyRecovery.h"

namespace zumel::battle {

class BattleField;
class ObjectAI;
class Path;
class StateManager;

class BattleObj final : public AIObject {
 public:
  BattleObj(BattleField& field, ObjectData data, BattleProperty property);
  BattleObj(const BattleObj&) = delete;
  ~BattleObj();

  // One logic frame. Its buffs and its energy go on only while the battle runs.
  void process();
  // Carries a command out, with no questions but whether a jump or a guard can be paid for.
  void doCommand(CommandPtr command);

  // Who it is.
  BattleField& field() { return field_; }
  const ObjectData& data() const { return data_; }
  Id ID() const override { return std::to_string(index); }
  Group group() const { return data_.group; }
  Side team() const { return data_.team; }
  bool isProjectile() const { return group() == Group::Item; }
  bool canFly() const { return isProjectile() || group() == Group::Monster; }
  // Who is credited with what it does: a projectile's caster, else itself.
  BattleObj& getOwner() { return owner ? *owner : *this; }
  bool checkRelation(Relation relation, const BattleObj& dest) const;

  // Where it is.
  double x() const { return x_; }
  double pz() const { return pz_; }
  int dir() const { return dir_; }
  double groundHeight() const;
  bool reachGround() const;
  // The stretch that its strike must cover in this frame; 0 unless its skill asks for that.
  double sweep() const { return accer_ ? diffx_ : 0; }

  // Both keep it within the field, though a projectile may leave along x.
  void setX(double x);
  void setPz(double pz);
  // A direction of 0 keeps the facing.
  void face(int dir);
  void moveForward(double distance) { setX(x_ + dir_ * distance); }
  // Lifts it back onto the ground if it has sunk below.
  void fixGround();
  // One frame of a jump, a fall or a launch. A drop is no faster than its greatest fall speed.
  void updatePosition(bool isDrop);

  double runSpeed() const { return getProp(prop::runSpeed) * data_.viewScale; }
  double flySpeedX() const { return getProp(prop::flightSpeedX) * data_.viewScale; }
  double flySpeedY() const { return getProp(prop::flightSpeedY) * data_.viewScale; }
  // How far short of an object its run after that object ends.
  double followOffx() const;

  // How it is.
  double getProp(int id) const override { return property.getProp(id); }
  void setProp(int id, double value) override { property.setProp(id, value); }
  bool isDead() const override { return buffs.has(Condition::Dead); }
  bool hasBuff(const Id& id) const override { return buffs.hasBuff(id); }
  bool isFreeze() const { return freeze > 0; }
  // Frames of hit stop from now on, in place of those that are left.
  void doFreeze(int frames) { freeze = frames; }
  BattleStateConfig state() const;
  StateManager& states() { return *states_; }
  // Null without an AI.
  ObjectAI* ai() { return ai_.get(); }

  // What the AI sees of it, and does with it.
  Place place() const override;
  Gait gait() const override;
  const Id* getSkillBySkillType(const Id& type) override;
  AIObjects getObjects(Relation relation) override;
  int random() override;
  void setTarget(AIObject& object) override;
  void addCommandDirect(const AIMove& move) override;
  void addCommandDirect(const AIAction& action) override;

 private:
  // The buffs' tick and the energy's regeneration.
  void frameLogic();
  void doAction(const CommandPtr& command);
  CommandPtr toCommand(const AIAction& action);

  BattleField& field_;
  const ObjectData data_;
  double x_ = 0, pz_ = 0;
  int dir_;
  double pre_;  // x at the start of the frame.
  double diffx_ = 0;
  bool accer_;

 public:
  int index = 0;  // From 1, in the order of joining the field.
  double y;
  int freeze = 0;  // Frames of hit stop that are left.
  Offset pt;       // Where the last strike touched it, from the middle of its body.

  BattleProperty property;
  BattleObjView view;
  BuffManager buffs{*this};
  SkillCDManager cooldowns;
  CommandManager commands;
  HitManager hitManager;
  CommandPtr lastCommand;      // What its state falls back on while there is no new command.
  std::shared_ptr<Path> path;  // Of the skill in use.

  BattleObj* target = nullptr;
  BattleObj* owner = nullptr;   // Of a projectile; never itself a projectile.
  BattleObj* master = nullptr;  // Of a pet.
  std::vector<BattleObj*> petList;

 private:
  std::map<Id, std::vector<const Id*>> skillsByType_;
  EnergyRecovery energy_;
  std::unique_ptr<StateManager> states_;
  std::unique_ptr<ObjectAI> ai_;
};

}  // namespace zumel::battle

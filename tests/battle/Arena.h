// A small battle for tests: the hero at x 500 faces a foe at x 580, on a field from 400 to 2000
// with its ground at 500. Both have 1000 hit points and never miss. Every animation has ten frames
// and a body 40 wide and 100 high; "attack" strikes from 10 to 100 ahead. The skill "slash" is
// active in frames 3 to 6 and hits once, for 100.
#pragma once

#include <gmock/gmock.h>

#include "battle/field/BattleField.h"
#include "support/Fixtures.h"

namespace zumel::battle {

// A failure names the state, as the battle's log lines do.
inline void PrintTo(BattleStateConfig type, std::ostream* out) { *out << config(type); }

class Arena : public testing::Test, public BattleListener {
 protected:
  Arena();

  // Rows as lines of "Table id column=value ...". They add to, or change, those given before.
  void define(std::string_view lines);
  // A tree's action: attack any enemy with this skill.
  static std::string attackWith(const Id& skill);
  // The tree of the foes, which by default do nothing. Pets never do.
  void setTree(const std::string& xml);
  void addFoe(double x, const Id& id = "1");
  void addPet();
  Value message() const;
  BattleDesign& design();
  // Starts a battle, in place of any earlier one.
  void begin(std::string_view rows = "");

  void run(int frames, const PadState& pad = {});
  // Gives the number of frames that it took.
  int runUntil(const std::function<bool()>& done, const PadState& pad = {});
  // As if the object had taken the command in the frame that has just ended.
  void use(BattleObj& obj, const Id& skill);
  // To the end of the skill.
  void perform(BattleObj& obj, const Id& skill);
  bool give(BattleObj& obj, const Id& buff, BattleObj* caster = nullptr);
  // How many random numbers have been drawn, up to 99.
  int draws();

  BattleObj& object(size_t place) { return *field->getBattleObjList().at(place); }
  BattleObj& hero() { return field->currentPlayer(); }
  BattleObj& foe(size_t place = 0) { return *field->team().getBattleObjList(Side::B)[place]; }
  static double hp(const BattleObj& obj) { return obj.getProp(prop::hp); }

  Value stats;                                 // Everyone's properties.
  Value heroRecord, extras = Value::object();  // Of the hero, and of the whole message.
  Value::List foes;
  // What the listener has heard, such as "hit 2 100" for 100 damage to object 2.
  std::vector<std::string> events;
  std::optional<ExitRecord> judgement;

 private:
  struct Stage;

  void onObjectRemoved(const BattleObj& obj) override;
  void onCooldown(const SkillRow& skill, int milliseconds) override;
  void onHit(const BattleObj& target, const HitReport& hit) override;
  void onMiss(const BattleObj& target) override;
  void onJudged(const ExitRecord& record) override;
  void onEnded(BattleResult result) override;

  std::map<std::string, IdMap<Row::Columns>> tables_;
  test::TempDir folder_;
  std::shared_ptr<Stage> stage_;

 protected:
  std::optional<BattleField> field;
};

}  // namespace zumel::battle

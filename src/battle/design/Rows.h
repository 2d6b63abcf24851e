// The rows of design data that a fight runs on, parsed. Where a column names another row, the
// member points to it, and is null for none. Lengths of time are in logic frames.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "base/Id.h"
#include "battle/Relation.h"

namespace zumel::battle {

struct BuffRow;

// "BattleScript": a function by name, with its parameters.
struct ScriptRow {
  struct Parameter {
    std::string text;
    double number = 0;
    int integer = 0;
    bool isSet = false;

    Relation relation() const { return static_cast<Relation>(integer); }
  };
  static constexpr int parameterCount = 10;

  Id id;
  std::string func;
  std::array<Parameter, parameterCount> parameters;
  const BuffRow* pre = nullptr;  // Carried by whoever runs the row, while it runs.
  bool unRemove = false;         // And from then on.

  // From 1, like the columns.
  const Parameter& var(int number) const { return parameters[number - 1]; }
};

// What the rules themselves ask about an object's buffs. The first five are buffs of a fixed id;
// the others are any buff of a certain state type.
enum class Condition { Dead, Hurt, HitFly, Defend, Down, Stone, Dizzy, Sleep };

// "Buff"
struct BuffRow {
  // What a buff does about a newcomer of its type and level.
  enum class Replace { Reset, Miss, Exist };

  Id id;
  Id stateType, side;
  unsigned conditions = 0;  // A bit for each Condition that it stands for.
  Id type;                  // Its family for the rules of replacement; "" for none.
  double level = 0;
  Replace replace = Replace::Reset;
  bool keepsCaster = false;
  double priority = 0;
  double life = 0;  // 0 is endless.
  double interval = 0;

  const ScriptRow *lifeScript, *beforeAdd, *addScript, *removeScript, *tickScript;
  const ScriptRow *hitScript, *hurtScript, *tickHurtScript, *beforeMove, *beforeAction;
};

// "BattlePath"
struct PathRow {
  std::string cls;
  std::optional<double> startFrame, endFrame;
  std::array<double, 15> parameters{};

  double var(int number) const { return parameters[number - 1]; }
};

// "SubSkill": the frames of a skill's animation in which it hits, and how.
struct SpanRow {
  double low = 0, high = 0;  // Both lie outside of the span.
  const ScriptRow* valueFunction = nullptr;
  const ScriptRow* propFunc = nullptr;

  // The most hits on one target, on one target in one frame, and of the whole skill (0 for any).
  int maxChain = 0, maxFrameHit = 0, maxHits = 0;
  bool edit = false;  // Spreads a target's hits evenly over the span.
  int hitstop = 0;
  std::string hitEffect;  // An animation key; "" for none.

  double hit = 0, vx1 = 0, vy1 = 0, ax1 = 0;       // Its power to stagger, and the push.
  double fly = 0, vx = 0, vy = 0, ax = 0, ay = 0;  // Its power to launch, and the launch.
};

// "Skill"
struct SkillRow {
  enum class Air { GroundOnly, AirOnly, Both };
  struct FrameScript {
    double frame;
    const ScriptRow* script;
  };

  Id id;
  std::string res;            // The animation.
  std::string voice, dazhao;  // The sound and the cut-in picture; "" for none.
  std::vector<Id> skillTypes;

  bool passive = false;
  std::vector<const BuffRow*> passiveBuffs;

  int cd = 0;
  Air air = Air::GroundOnly;
  const SkillRow* airskill = nullptr;
  const ScriptRow* costFunction = nullptr;
  bool costsItem = false;
  double minregion = 0, maxregion = 0;
  Id base;  // The combo that it is a step of; "" for none.
  const SkillRow* next = nullptr;

  // The animation's frames of wind-up and of recovery, and the phases' lengths where they differ.
  int before = 0, after = 0;
  std::optional<double> beforeTime, actionTime, afterTime;
  const PathRow* path = nullptr;
  bool accer = false;  // It also strikes the ground that it has covered in a frame.
  const ScriptRow *beforeFunction, *actionFunction, *afterFunction;
  std::vector<const ScriptRow*> endFunction, groundScript;
  std::vector<FrameScript> frameScripts;

  bool useHitRect = false, isTarget = false, front = false, ori = false;
  Relation targetType = Relation::Nobody;
  std::vector<SpanRow> spans;
  bool magical = false;
  double growth = 0;  // What its level adds to the multiplier of damage.
};

}  // namespace zumel::battle

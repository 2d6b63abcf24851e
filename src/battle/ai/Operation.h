// A leaf of a battle tree, with every name in it resolved when the tree is loaded.
#pragma once

#include <variant>

#include "battle/ai/BattleParams.h"

namespace zumel::battle {

// What an argument or an entry of the blackboard can hold.
using AIValue =
    std::variant<std::monostate, double, std::string, Coordinate, GameObjects, AIObjects>;

// The keys of a tree's blackboard, whose entries are found by their place in this list.
class BlackboardKeys {
 public:
  static constexpr size_t targets = 0;
  static constexpr size_t coordinate = 1;

  size_t slotOf(const std::string& key);
  size_t size() const { return keys_.size(); }

 private:
  std::vector<std::string> keys_ = {"targets", "coordinate"};
};

struct Operation {
  enum class Op {
    Unknown,
    // Actions. A condition may run them too, and gets their status for its value.
    Attack = 1,  // The log knows the four kinds of attack by these numbers.
    AttackByType,
    AttackByVSkill,  // These two look at their target, but have no rule for choosing a skill.
    AttackRandom,
    Goto,
    SetProp,
    SetTmpProp,
    SetShareData,
    // Conditions.
    CheckGameObjects,
    GetShareData,
    GetProp,
    HasBuff,
    HasSkillType,
    GetTmpProp,
    Random,
  };
  enum class Target { Direct, PreTargets, PreCoordinate, Argument };

  // An unknown operation or target is reported as missing, and leaves `op` Unknown.
  Operation(const LeafData& leaf, ASTCacher& expressions, BlackboardKeys& keys);

  bool isAction() const { return op != Op::Unknown && op < Op::CheckGameObjects; }

  Op op = Op::Unknown;
  Expression check;

  // The first argument, in whichever of these forms the operation takes it.
  Id id;
  int property = 0;
  size_t slot = 0;
  std::optional<AIMove::Way> way;

  // The last argument: a value to store, a selection, or the target of a move or an attack.
  AIValue argument;
  Target target = Target::Argument;
};

}  // namespace zumel::battle

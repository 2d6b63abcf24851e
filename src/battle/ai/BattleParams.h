// The object parameters of battle trees: "Coordinate", and "GameObjects", which picks objects from
// the field.
#pragma once

#include "battle/ai/AIObject.h"
#include "battle/ai/bt/TreeFile.h"
#include "battle/ai/dsl/ASTCacher.h"

namespace zumel::battle {

// Nothing for an empty text; a null tree for a text that did not parse, which is never true.
using Expression = std::optional<const AST*>;
Expression readExpression(ASTCacher& expressions, std::string_view text);

// Stretches of the x axis, `orientDistance` before or behind a centre and `range` to either side of
// there. With a range of 0, a stretch runs on outwards without end.
struct Region {
  std::optional<Coordinate> target;  // The centre, facing right; or else the acting object.
  bool front = false;
  bool back = false;
  double orientDistance = 0;
  double range = 0;

  bool contains(double x, const AIObject::Place& actor) const;
};

struct GameObjects {
  bool creatures = false;  // "checkGameObjects" knows no other type.
  Relation relation = Relation::Nobody;
  std::optional<Region> region;
  Expression condition;  // On one candidate.
  Expression num;        // On how many were found.
};

namespace BattleParamFactory {
std::any createObj(std::string_view objType, pugi::xml_node element, ASTCacher& expressions);
}

}  // namespace zumel::battle

/*
 * Builds the object parameters from XML: createObj() picks a reader by type name, the readers
 * fetch their child elements by tag, and expression texts go through the cache. Region::contains()
 * is the part that runs later, against live positions. A text that should be a number and is not
 * ends the reading with MalformedTree.
 */
#include "battle/ai/BattleParams.h"

#include "base/NumberText.h"
#include "battle/Named.h"
#include "data/Xml.h"

namespace zumel::battle {
namespace {

std::string_view textOf(pugi::xml_node element, std::string_view tag) {
  return requireElement(element, tag).child_value();
}

double numberOf(pugi::xml_node element, std::string_view tag) {
  if (const auto number = parseNumber(textOf(element, tag))) return *number;
  throw MalformedTree("<" + std::string(tag) + "> holds no number");
}

Relation relationOf(std::string_view word) {
  using enum Relation;
  static constexpr Named<Relation> relationMap[] = {
      {"self", Self},   {"ally", Ally},     {"allyNoSelf", AllyExceptSelf}, {"all", All},
      {"enemy", Enemy}, {"master", Master}, {"masterTarget", MasterTarget}};
  return lookUp(relationMap, word).value_or(Nobody);
}

Coordinate readCoordinate(pugi::xml_node element) {
  return {numberOf(element, "x"), numberOf(element, "y")};
}

Region readRegion(pugi::xml_node element) {
  Region region;
  // A fixed centre is written as x and y elements inside target, so its own text is not Self.
  if (textOf(element, "target") != "Self") {
    region.target = readCoordinate(requireElement(element, "target"));
  }
  const std::string_view orient = textOf(element, "orient");
  // AroundAnd sets both sides; a word outside these three sets neither, and such a region contains
  // nothing.
  region.front = orient == "Front" || orient == "AroundAnd";
  region.back = orient == "Back" || orient == "AroundAnd";
  region.orientDistance = numberOf(element, "orientDistance");
  region.range = numberOf(element, "range");
  return region;
}

GameObjects readGameObjects(pugi::xml_node element, ASTCacher& expressions) {
  GameObjects objects;
  objects.creatures = textOf(element, "type") == "creature";
  objects.relation = relationOf(textOf(element, "relation"));
  // A region without a child element leaves the selection unlimited in space.
  if (const auto region = findElement(element, "region").first_child()) {
    objects.region = readRegion(region);
  }
  objects.condition = readExpression(expressions, textOf(element, "condition"));
  objects.num = readExpression(expressions, textOf(element, "num"));
  return objects;
}

}  // namespace

Expression readExpression(ASTCacher& expressions, std::string_view text) {
  return text.empty() ? Expression() : expressions.getByDSL(text);
}

bool Region::contains(double x, const AIObject::Place& actor) const {
  const double centre = target ? target->x : actor.x;
  const int facing = target ? 1 : actor.dir;
  const auto inStretch = [&](int side) {
    // For an actor at 500 facing right, an orientDistance of 100 and a range of 50 give 550 to 650
    // in front and 350 to 450 behind.
    const double middle = centre + side * orientDistance;
    if (range != 0) return middle - range <= x && x <= middle + range;
    // With range 0, the front stretch of that actor is everything from 600 on. If orientDistance
    // is 0 too, there is no outward side and nothing matches.
    return (middle > centre && x >= middle) || (middle < centre && x <= middle);
  };
  return (front && inStretch(facing)) || (back && inStretch(-facing));
}

std::any BattleParamFactory::createObj(std::string_view objType, pugi::xml_node element,
                                       ASTCacher& expressions) {
  if (objType == "Coordinate") return readCoordinate(element);
  if (objType == "GameObjects") return readGameObjects(element, expressions);
  return {};
}

}  // namespace zumel::battle

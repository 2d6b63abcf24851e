#include "server/game/Config.h"

#include <cmath>
#include <deque>
#include <memory>

#include "base/StringUtil.h"
#include "battle/ai/dsl/DSLCal.h"
#include "battle/ai/dsl/DSLParser.h"

namespace zumel::server {
namespace {

using battle::AST;
using battle::DSLArguments;
using battle::DSLCallable;
using battle::DSLError;
using battle::DSLValue;

double number(const DSLValue& value) {
  if (const double* number = value.as<double>()) return *number;
  throw DSLError("a formula works on numbers only");
}

// The parts of "a = 2; b = a * 3; a + b * level": the designer's constants, then the value.
struct FormulaText {
  std::vector<std::pair<std::string, AST>> constants;
  AST value;
};

AST parsed(std::string_view text) {
  auto result = battle::parseDSL(text);
  if (!result.tree) throw DSLError(result.failure);
  return std::move(*result.tree);
}

FormulaText read(const std::string& text) {
  FormulaText formula;
  const std::vector<std::string> pieces = split(text, ";");
  if (pieces.empty()) throw DSLError("the formula is empty");
  for (std::string_view piece : std::span(pieces).first(pieces.size() - 1)) {
    const size_t equals = piece.find('=');
    if (equals == std::string_view::npos) throw DSLError("a constant needs a name and a value");
    formula.constants.emplace_back(std::string(trim(piece.substr(0, equals))),
                                   parsed(piece.substr(equals + 1)));
  }
  formula.value = parsed(pieces.back());
  return formula;
}

// What a formula's names stand for while it runs.
class FormulaHandlers final : public battle::DSLHandlers {
 public:
  FormulaHandlers(const std::map<std::string, double>& names, Random& random)
      : names_(names), random_(random) {}

  DSLValue varHandler(const std::string& name) const override {
    if (const auto found = names_.find(name); found != names_.end()) return found->second;
    throw DSLError("no number is called " + name);
  }

  DSLValue funcHandler(const std::string& name) const override {
    const auto found = functions_.find(name);
    if (found == functions_.end()) throw DSLError("no function is called " + name);
    return &found->second;
  }

 private:
  static DSLCallable unary(double (*function)(double)) {
    return [function](DSLArguments arguments) -> DSLValue {
      if (arguments.size() != 1) throw DSLError("it takes one number");
      return function(number(arguments[0]));
    };
  }
  static DSLCallable binary(double (*function)(double, double)) {
    return [function](DSLArguments arguments) -> DSLValue {
      if (arguments.size() != 2) throw DSLError("it takes two numbers");
      return function(number(arguments[0]), number(arguments[1]));
    };
  }
  static DSLCallable fold(const double& (*pick)(const double&, const double&)) {
    return [pick](DSLArguments arguments) -> DSLValue {
      if (arguments.empty()) throw DSLError("it takes numbers");
      double result = number(arguments[0]);
      for (const DSLValue& argument : arguments) result = pick(result, number(argument));
      return result;
    };
  }

  const std::map<std::string, double>& names_;
  Random& random_;
  const std::map<std::string, DSLCallable> functions_{
      {"abs", unary(std::fabs)},
      {"ceil", unary(std::ceil)},
      {"floor", unary(std::floor)},
      {"log", unary(std::log)},
      {"sqrt", unary(std::sqrt)},
      {"pow", binary(std::pow)},
      {"max", fold(std::max<double>)},
      {"min", fold(std::min<double>)},
      {"random", [this](DSLArguments) -> DSLValue { return random_.unit(); }},
  };
};

// The constants of Config that a formula may name.
const std::map<std::string, double>& configNames() {
  static const std::map<std::string, double> names{
      {"QUALITY_WHITE", Config::QUALITY_WHITE},
      {"QUALITY_GREEN", Config::QUALITY_GREEN},
      {"QUALITY_BLUE", Config::QUALITY_BLUE},
      {"QUALITY_PURPLE", Config::QUALITY_PURPLE},
      {"QUALITY_GOLD", Config::QUALITY_GOLD},
      {"MAX_GRADE", Config::MAX_GRADE},
      {"PET_TYPE_RECOVER", Config::PET_TYPE_RECOVER},
      {"PET_TYPE_DESTROY", Config::PET_TYPE_DESTROY},
      {"PET_TYPE_DEFENCE", Config::PET_TYPE_DEFENCE},
      {"PET_TYPE_AGILE", Config::PET_TYPE_AGILE},
      {"PET_TYPE_ELEMENT", Config::PET_TYPE_ELEMENT},
      {"ITEM_SYSTEM_CAPACITY", Config::ITEM_SYSTEM_CAPACITY},
      {"BAG_CAPACITY", BAG_CAPACITY},
      {"BAG_TYPE_COMMON", Config::BAG_TYPE_COMMON},
      {"BAG_TYPE_EQUIP", Config::BAG_TYPE_EQUIP},
      {"BAG_TYPE_MATERIAL", Config::BAG_TYPE_MATERIAL},
      {"BAG_TYPE_MISSION", Config::BAG_TYPE_MISSION},
      {"EQUIP_WEAPON", Config::EQUIP_WEAPON},
      {"EQUIP_ARMOR", Config::EQUIP_ARMOR},
      {"EQUIP_HELMET", Config::EQUIP_HELMET},
      {"EQUIP_SHOES", Config::EQUIP_SHOES},
      {"EQUIP_GLOVES", Config::EQUIP_GLOVES},
      {"EQUIP_BELT", Config::EQUIP_BELT},
      {"EQUIP_BRACELET", Config::EQUIP_BRACELET},
      {"EQUIP_RING", Config::EQUIP_RING},
      {"OCCUPATION_SWORDSMAN", Config::OCCUPATION_SWORDSMAN},
      {"OCCUPATION_RED_HAT", Config::OCCUPATION_RED_HAT},
      {"OCCUPATION_MASTER", Config::OCCUPATION_MASTER},
      {"OCCUPATION_MINISTER", Config::OCCUPATION_MINISTER},
  };
  return names;
}

}  // namespace

Config::Config(Random& random, FormulaTexts texts) : random_(random), texts_(std::move(texts)) {}

double Config::EGG_QUALITY_GENERATE(double highestQuality) const {
  return highestQuality * (std::sqrt(random_.unit() * 0.9) + 0.1);
}

int Config::EGG_QUALITY_STRENGTH(int quality, int vipLevel) const {
  const auto [low, high] = EGG_STRENGTHEN.at(quality - 1);
  return low + static_cast<int>(std::floor((high - low) * random_.unit())) + 2 * vipLevel;
}

const Config::Formula* Config::getFunc(const std::string& name,
                                       const std::vector<std::string>& parameters) {
  if (const auto kept = func.find(name); kept != func.end()) return &kept->second;
  const std::optional<std::string> text = texts_(name);
  if (!text) return nullptr;

  auto formula = std::make_shared<const FormulaText>(read(*text));
  Formula built = [formula, parameters, &random = random_](std::span<const double> values) {
    if (values.size() != parameters.size()) throw DSLError("wrong number of values");
    std::map<std::string, double> names = configNames();
    for (size_t i = 0; i < values.size(); ++i) names[parameters[i]] = values[i];
    const FormulaHandlers handlers(names, random);
    for (const auto& [constant, tree] : formula->constants) {
      names[constant] = number(battle::DSLCal::calAST(&tree, handlers));
    }
    return number(battle::DSLCal::calAST(&formula->value, handlers));
  };
  return &func.emplace(name, std::move(built)).first->second;
}

}  // namespace zumel::server

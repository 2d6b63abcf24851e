/*
 * Looks up palette colours by key and builds the paths of interface pictures.
 */
#include "ui/UIConfig.h"

namespace zumel {

std::optional<Color> ColorConfig::getColor(const Key& key) {
  static const IdMap<Color> colors = {
      {"1", white},        {"2", {143, 169, 32}}, {"3", {52, 147, 214}}, {"4", {130, 70, 144}},
      {"5", {255, 84, 3}}, {"6", {207, 3, 3}},    {"YELLOW", yellow},    {"GRAY", gray},
      {"WHITE", white},    {"BROWN", brown},      {"GREEN", green},      {"BLACK", black},
      {"RED", red},        {"ORANGE", orange}};
  // The key must match as written: "RED" gives a colour, while "red" or "7" gives nullopt, which
  // leaves the fallback to the caller.
  const auto found = colors.find(key.id());
  return found == colors.end() ? std::nullopt : std::optional(found->second);
}

std::string skin(std::string_view name) { return "res/ui/common/" + std::string(name) + ".png"; }

std::string moneyIcon(std::string_view currency) {
  return "res/ui/money/" + std::string(currency) + ".png";
}

}  // namespace zumel

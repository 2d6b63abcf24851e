// The record's currencies: the one word that every screen uses for each, and its icon.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zumel {

struct Currency {
  std::string_view field;  // The record's number, and the name of its change event.
  std::string_view name;
  std::string_view icon;  // A picture of "res/ui/money/".
};

// Null for a field that is no currency.
const Currency* findCurrency(std::string_view field);

// The currency's own icon, or that of the field's name.
std::string currencyIcon(std::string_view field);
// "" for a field that is no currency.
std::string currencyName(std::string_view field);

}  // namespace zumel

/*
 * Finds a currency by its record field in a small fixed table. Icon and name both go through that
 * lookup, and part ways on an unknown field: the icon falls back on the field's own word, the name
 * on an empty text.
 */
#include "ui/Currency.h"

#include <array>

#include "ui/UIConfig.h"

namespace zumel {
namespace {

constexpr std::array currencies{
    Currency{"gold", "金币", "coin"},
    Currency{"money", "钻石", "money"},
    Currency{"exp", "经验", "exp"},
    Currency{"vigor", "体力", "vigor"},
    Currency{"petMoney", "佣兵值", "petMoney"},
    Currency{"skillMoney", "技能点", "skillMoney"},
    Currency{"holyMoney", "战魂", "holyMoney"},
    Currency{"dragonMoney", "奇迹能量", "dragonMoney"},
    Currency{"wainEnergy", "星能", "wainEnergy"},
};

}  // namespace

// The pointer leads into a static table, so callers may keep it and must not free it.
const Currency* findCurrency(std::string_view field) {
  for (const Currency& currency : currencies) {
    if (currency.field == field) return &currency;
  }
  return nullptr;
}

std::string currencyIcon(std::string_view field) {
  const Currency* currency = findCurrency(field);
  return moneyIcon(currency ? currency->icon : field);
}

std::string currencyName(std::string_view field) {
  const Currency* currency = findCurrency(field);
  return currency ? std::string(currency->name) : "";
}

}  // namespace zumel

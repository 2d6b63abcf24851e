/*
 * Orders ids so that digit strings come first, and makes a Key from a Value by its text.
 */
#include "base/Id.h"

#include <algorithm>

#include "base/Value.h"

namespace zumel {
namespace {

bool isWholeNumber(std::string_view text) {
  return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

bool NaturalLess::operator()(std::string_view a, std::string_view b) const {
  const bool aIsNumber = isWholeNumber(a);
  if (aIsNumber != isWholeNumber(b)) return aIsNumber;
  // The shorter number is the smaller, so "9" precedes "10" without a conversion that could
  // overflow.
  if (aIsNumber && a.size() != b.size()) return a.size() < b.size();
  return a < b;
}

Key::Key(const Value& id) : id_(id.text()) {}

}  // namespace zumel

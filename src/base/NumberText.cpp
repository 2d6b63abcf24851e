#include "base/NumberText.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "base/StringUtil.h"

namespace zumel {

std::string numberText(double number) {
  constexpr double largestExactWhole = 9007199254740992.0;
  if (number == std::floor(number) && std::abs(number) <= largestExactWhole) {
    return std::to_string(static_cast<long long>(number));
  }
  return fmt::format("{:.14g}", number);
}

std::optional<double> parseNumber(std::string_view text) {
  text = trim(text);
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  double number = 0;
  const char* last = text.data() + text.size();
  const auto [end, error] = std::from_chars(text.data(), last, number);
  if (error != std::errc{} || end != last || !std::isfinite(number)) return std::nullopt;
  return number;
}

int toInt(double number) {
  using Limits = std::numeric_limits<int>;
  if (std::isnan(number)) return 0;
  return static_cast<int>(std::clamp<double>(number, Limits::min(), Limits::max()));
}

}  // namespace zumel

// The log: plain lines on standard output, with no level, time stamp or module name.
#pragma once

#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>

#include "base/Value.h"

namespace zumel {

void logLine(std::string_view line);
void logValues(std::initializer_list<Value> values);

// Writes each value that is present, preceded by one blank.
void logPrint(const auto&... values) { logValues({Value(values)...}); }

template <class... Args>
void cclog(fmt::format_string<Args...> format, Args&&... args) {
  logLine(fmt::format(format, std::forward<Args>(args)...));
}

// Reports, once, data that the content lacks or that cannot be used: ("picture", path). A test
// that provokes such a line without expecting it fails.
void logMissing(std::string_view kind, std::string_view name);
inline constexpr std::string_view missingPrefix = "missing ";

// Takes the log's lines in place of standard output for as long as it lives, and starts afresh
// with what has been reported missing.
class LogRedirect {
 public:
  explicit LogRedirect(std::function<void(std::string_view)> sink);
  LogRedirect(const LogRedirect&) = delete;
  ~LogRedirect();

 private:
  std::function<void(std::string_view)> previous_;
};

}  // namespace zumel

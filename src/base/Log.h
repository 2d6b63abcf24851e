// The log: plain lines with no level, time stamp or module name. A program that opens a LogFile
// keeps its lines there, and shows on its console only those that its user must act on.
#pragma once

#include <fmt/format.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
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

// A line for the log that the user must also see, since only they can mend its cause: no server,
// damaged content.
void logNotice(std::string_view line);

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

// Libraries that write their complaints straight to standard error are heard through one: while it
// lives, what reaches standard error goes to the log, a line at a time, instead of the console.
class StandardErrorToLog {
 public:
  StandardErrorToLog();
  StandardErrorToLog(const StandardErrorToLog&) = delete;
  ~StandardErrorToLog();

 private:
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file_;
  int saved_;
};

// Keeps the log in a file for as long as it lives. Notices go to standard error as well; with
// `mirror`, every line goes to standard output. When the file grows past `maxBytes` it becomes
// "NAME.1", replacing the one before, and a new file begins. A process has its file to itself:
// while another holds "NAME.EXT", the log goes to "NAME-2.EXT" beside it, and so on.
class LogFile {
 public:
  static constexpr uintmax_t defaultMaxBytes = 4 << 20;

  explicit LogFile(std::filesystem::path path, bool mirror = false,
                   uintmax_t maxBytes = defaultMaxBytes);
  LogFile(const LogFile&) = delete;
  ~LogFile();

  // Where the lines go now.
  const std::filesystem::path& path() const;

 private:
  struct Sink;

  std::unique_ptr<Sink> sink_;
  std::function<void(std::string_view)> previous_;
};

}  // namespace zumel

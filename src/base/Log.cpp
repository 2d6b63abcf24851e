#include "base/Log.h"

#include <cstdio>
#include <mutex>
#include <set>
#include <utility>

namespace zumel {
namespace {

// Names can come from a peer, so what is remembered of them must be bounded.
constexpr size_t maxRemembered = 4096;

std::recursive_mutex mutex;
std::function<void(std::string_view)> redirect;
std::set<std::string> reported;

}  // namespace

void logLine(std::string_view line) {
  const std::scoped_lock lock(mutex);
  if (redirect) return redirect(line);
  std::fwrite(line.data(), 1, line.size(), stdout);
  std::fputc('\n', stdout);
  std::fflush(stdout);
}

void logValues(std::initializer_list<Value> values) {
  std::string line;
  for (const Value& value : values) {
    if (!value.isNull()) line += ' ' + (value.isText() ? value.text() : value.describe());
  }
  logLine(line);
}

void logMissing(std::string_view kind, std::string_view name) {
  const std::string line = fmt::format("{}{}: {}", missingPrefix, kind, name);
  const std::scoped_lock lock(mutex);
  if (reported.size() >= maxRemembered) reported.clear();
  if (reported.insert(line).second) logLine(line);
}

LogRedirect::LogRedirect(std::function<void(std::string_view)> sink) {
  const std::scoped_lock lock(mutex);
  previous_ = std::exchange(redirect, std::move(sink));
  reported.clear();
}

LogRedirect::~LogRedirect() {
  const std::scoped_lock lock(mutex);
  redirect = std::move(previous_);
  reported.clear();
}

}  // namespace zumel

/*
 * Decides for each connection and kind of line whether to write it or only count it. No timer runs
 * here: a summary appears when the next line of that kind comes after the period, or when the
 * connection closes.
 */
#include "server/host/RepeatLog.h"

#include "server/host/ServerLog.h"

namespace zumel::server {
namespace {

constexpr Milliseconds summaryPeriod = 60'000;

}  // namespace

void RepeatLog::warn(ConnectionId from, const std::string& kind, const std::string& line) {
  if (due(from, kind)) Log::warn(line);
}

void RepeatLog::error(ConnectionId from, const std::string& kind, const std::string& line) {
  if (due(from, kind)) Log::error(line);
}

// With lines at 0, 10, 20 and 70 seconds, the first is written, two are counted, and the last is
// preceded by "2 more of". A clock set back starts a new period at once.
bool RepeatLog::due(ConnectionId from, const std::string& kind) {
  const Milliseconds now = getMilliSeconds(clock_);
  auto& ofConnection = counts_[from];
  const auto found = ofConnection.find(kind);
  if (found != ofConnection.end() && now - found->second.since < summaryPeriod &&
      now >= found->second.since) {
    ++found->second.unwritten;
    return false;
  }
  if (found != ofConnection.end()) summarise(from, kind, found->second);
  ofConnection[kind] = {now, 0};
  return true;
}

void RepeatLog::closed(ConnectionId from) {
  const auto found = counts_.find(from);
  if (found == counts_.end()) return;
  for (const auto& [kind, count] : found->second) summarise(from, kind, count);
  counts_.erase(found);
}

void RepeatLog::summarise(ConnectionId from, const std::string& kind, const Count& count) const {
  if (count.unwritten > 0) {
    Log::warn(fmt::format("{} more of \"{}\" from {}", count.unwritten, kind, from));
  }
}

}  // namespace zumel::server

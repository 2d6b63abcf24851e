/*
 * Keeps a count and a last time for each key, from which delay() works out the wait; the waiting
 * itself is left to the caller.
 */
#include "server/standin/Backoff.h"

#include <algorithm>

namespace zumel::server {
namespace {

// Strangers make up keys at will, so old ones must not pile up.
constexpr size_t pruneAbove = 10'000;

}  // namespace

Milliseconds Backoff::delay(const std::string& key, Milliseconds now) const {
  const auto found = strikes_.find(key);
  if (found == strikes_.end() || now - found->second.last >= policy_.forget) return 0;
  const int over = found->second.count - policy_.free;
  if (over < 0) return 0;
  Milliseconds wait = policy_.first;
  // With the default policy, 3, 4, 5 and 6 strikes give 500, 1000, 2000 and 4000.
  for (int i = 0; i < over && wait < policy_.ceiling; ++i) wait *= 2;
  return std::min(wait, policy_.ceiling);
}

void Backoff::strike(const std::string& key, Milliseconds now) {
  if (strikes_.size() > pruneAbove) {
    // Drops only entries that delay() already counts as forgotten, so the map can stay above the
    // limit.
    std::erase_if(strikes_,
                  [&](const auto& entry) { return now - entry.second.last >= policy_.forget; });
  }
  Strikes& strikes = strikes_[key];
  if (now - strikes.last >= policy_.forget) strikes.count = 0;
  ++strikes.count;
  strikes.last = now;
}

}  // namespace zumel::server

/*
 * Keeps one record for each guild id and ranks the guilds by experience when asked.
 */
#include "client/guild/GuildManager.h"

#include <algorithm>

namespace zumel {

void GuildManager::take(Value data) {
  if (Guild* known = get(data["id"].text())) return known->setData(std::move(data));
  guilds_.emplace_back(std::move(data));
}

// The pointer leads into the vector. A new guild taken later can move the elements, so it must not
// be kept across take.
Guild* GuildManager::get(const Id& gid) {
  const auto found = std::ranges::find(guilds_, gid, &Guild::id);
  return found == guilds_.end() ? nullptr : &*found;
}

const Guild* GuildManager::get(const Id& gid) const {
  return const_cast<GuildManager*>(this)->get(gid);
}

std::vector<const Guild*> GuildManager::getDataList() {
  std::vector<Guild*> ranked;
  for (Guild& guild : guilds_) ranked.push_back(&guild);
  std::ranges::stable_sort(ranked, std::greater{},
                           [](const Guild* guild) { return guild->getData()["exp"].number(); });
  // Ranks run from 1 without ties: experience 50, 90, 50 in order of arrival gives ranks 2, 1, 3.
  int rank = 0;
  for (Guild* guild : ranked) guild->setRank(++rank);
  return {ranked.begin(), ranked.end()};
}

}  // namespace zumel

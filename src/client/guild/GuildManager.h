// Every guild that the world server has told of in this login, each once, ranked by experience
// for the guild list.
#pragma once

#include "client/guild/Guild.h"

namespace zumel {

class GuildManager {
 public:
  // Takes a guild's record whole: a known guild keeps its place, a new one goes last.
  void take(Value data);
  Guild* get(const Id& gid);
  const Guild* get(const Id& gid) const;

  // The most experience first, each with its rank written in; equal experience keeps the order
  // in which the guilds arrived.
  std::vector<const Guild*> getDataList();
  size_t size() const { return guilds_.size(); }

 private:
  std::vector<Guild> guilds_;  // In order of arrival.
};

}  // namespace zumel

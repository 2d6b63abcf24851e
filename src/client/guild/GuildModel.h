// The own guild's members, with who of them is online, and its applications. Both lists are in
// the order the screens show them: the leader first, then the highest level; the highest level
// of the applicants first.
#pragma once

#include "client/core/Module.h"
#include "client/guild/GuildManager.h"

namespace zumel {

class GuildModel : public Module {
 public:
  GuildModel(Core& core, const GuildManager& guilds);

  const std::vector<Value>& getMemberList() const { return memberList_; }
  const std::vector<Value>& getApplyDataList() const { return applyList_; }

  // Marks a listed member; nothing for another id.
  void online(const Id& id);
  void offline(const Id& id);

  void setOnlineMembers(const Value::Map& online, const Value::List& members);
  // A member that is listed already is replaced.
  void addMember(bool online, const Value& member);
  void delMember(const Id& id);
  // Stable: of one level, the member that came later stays higher.
  void sortMembers();
  // Gathers the applications from the own guild's record.
  void setApplyDataList();

  // The own guild, if the directory knows it.
  const Guild* ownGuild() const;

 private:
  void setOnline(const Id& id, bool on);
  void clear();

  const GuildManager& guilds_;
  std::vector<Value> memberList_, applyList_;
};

}  // namespace zumel

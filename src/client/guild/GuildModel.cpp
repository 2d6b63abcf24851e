/*
 * Keeps the member and applicant lists of the own guild, sorted for the screens. Members come from
 * the server's calls and are kept here, while applicants are copied anew from the guild's record
 * in the directory. Each change ends with an event on which the panels redraw; sortMembers alone
 * sends none, so whoever calls it from outside must redraw. The own guild is looked up afresh each
 * time, by the id in the player's record.
 */
#include "client/guild/GuildModel.h"

#include <algorithm>
#include <ranges>

#include "client/guild/EventNames.h"

namespace zumel {
namespace {

Id idOf(const Value& record) { return record["id"].text(); }

auto byId(const Id& id) {
  return [id](const Value& record) { return idOf(record) == id; };
}

}  // namespace

GuildModel::GuildModel(Core& core, const GuildManager& guilds) : Module(core), guilds_(guilds) {
  // Whoever leaves a guild takes none of its people along.
  watch(EventConfig::guild, [this](const Event& event) {
    if (event.value.text().empty() && !event.old.text().empty()) clear();
  });
}

const Guild* GuildModel::ownGuild() const {
  const Id own = player().text("guild");
  return own.empty() ? nullptr : guilds_.get(own);
}

void GuildModel::online(const Id& id) { setOnline(id, true); }
void GuildModel::offline(const Id& id) { setOnline(id, false); }

// An id that is not listed sends no event, so news of people outside the guild causes no redraw.
void GuildModel::setOnline(const Id& id, bool on) {
  const auto found = std::ranges::find_if(memberList_, byId(id));
  if (found == memberList_.end()) return;
  found->set("on", on ? Value(true) : Value());
  core().events.dispatch(EventConfig::OnGuildMember);
}

// Replaces the whole list. Records without an id are dropped, and of two with the same id the
// first one stays.
void GuildModel::setOnlineMembers(const Value::Map& online, const Value::List& members) {
  memberList_.clear();
  for (Value member : members) {
    if (idOf(member).empty()) continue;
    if (std::ranges::any_of(memberList_, byId(idOf(member)))) continue;
    if (const auto mark = online.find(idOf(member)); mark != online.end() && mark->second.truthy())
      member.set("on", true);
    memberList_.push_back(std::move(member));
  }
  // The server lists them from the bottom of the screen up.
  std::ranges::reverse(memberList_);
  // The sort is stable and so keeps the reversed order within a level: A and B, both level 30 and
  // sent in that order, are shown with B above A.
  sortMembers();
  core().events.dispatch(EventConfig::OnGuildMember);
}

// The old record goes first, so an id is never listed twice. Put in front and sorted stably, a
// newcomer of level 30 among levels 40, 30, 30 comes second.
void GuildModel::addMember(bool online, const Value& member) {
  const Id id = idOf(member);
  if (id.empty()) return;
  std::erase_if(memberList_, byId(id));
  // A newcomer stands above those of his level.
  memberList_.insert(memberList_.begin(), member);
  if (online) memberList_.front().set("on", true);
  sortMembers();
  core().events.dispatch(EventConfig::OnGuildMember);
}

void GuildModel::delMember(const Id& id) {
  if (!std::erase_if(memberList_, byId(id))) return;
  core().events.dispatch(EventConfig::OnGuildMember);
}

// Before the own guild is known, nobody counts as its leader.
void GuildModel::sortMembers() {
  const Guild* own = ownGuild();
  const Id owner = own ? own->getData()["owner"].text() : Id();
  // The leader sorts as level 10000, so at level 12 he still stands above a member of level 80.
  std::ranges::stable_sort(memberList_, std::greater{}, [&owner](const Value& member) {
    return !owner.empty() && idOf(member) == owner ? 10000.0 : member["level"].number();
  });
}

// The event goes out even when no own guild is known, so that the screens empty their list too.
void GuildModel::setApplyDataList() {
  applyList_.clear();
  if (const Guild* own = ownGuild()) {
    for (const Value& applicant : own->getData()["b_apply"].map() | std::views::values) {
      if (applicant.isMap()) applyList_.push_back(applicant);
    }
  }
  std::ranges::stable_sort(applyList_, std::greater{},
                           [](const Value& applicant) { return applicant["level"].number(); });
  core().events.dispatch(EventConfig::OnApplyData);
}

void GuildModel::clear() {
  memberList_.clear();
  applyList_.clear();
  // The exit is told before the empty lists, so a listener can drop its chosen member before it
  // redraws.
  core().events.dispatch(EventConfig::OnGuildExit);
  core().events.dispatch(EventConfig::OnGuildMember);
  core().events.dispatch(EventConfig::OnApplyData);
}

}  // namespace zumel

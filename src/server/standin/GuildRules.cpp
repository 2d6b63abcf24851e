/*
 * Runs the guilds: founding, applying, admission, expulsion and the change of leader, with the
 * news that goes to those online. The records in guilds_ are the authority, and guildOf finds a
 * player's guild by searching their member lists; the player's own guild and b_gapply are copies
 * that enter rebuilds. Requests check their conditions first, then write through update, which
 * changes a field or an entry and sends it out, or through change, which sends nothing by itself.
 * An application sits in the guild's b_apply until the leader passes or refuses it, or withdraw
 * takes it out.
 */
#include "server/standin/GuildRules.h"

#include <fmt/format.h>

#include <ctime>
#include <ranges>

#include "base/NumberText.h"
#include "base/StringUtil.h"
#include "base/Utf8.h"
#include "net/rpc/Chat.h"
#include "net/rpc/Guild.h"
#include "server/host/Storage.h"
#include "server/standin/Roster.h"
#include "server/util/ReadableText.h"
#include "server/world/PlayerStore.h"

namespace zumel::server {
namespace {

// LadderRules writes these two notes when it makes the resting characters; seed finds its members
// by them, so the names must stay the same in both.
constexpr const char* restingNote = "resting";
constexpr const char* placeNote = "ladderPlace";

struct Seed {
  const char* name;
  double exp;
  std::vector<int> places;  // Of resting characters on the ladder, the leader first.
};
const Seed seeds[] = {
    {"天下会", 52000, {1, 3, 5}}, {"星月阁", 31000, {2, 4, 6}}, {"林间小筑", 8600, {7, 8}}};

// The day in the server's local time. tm_year counts from 1900 and tm_mon from 0, so a tm_mon of 4
// is written 05.
std::string dayOf(std::time_t time) {
  std::tm local{};
  localtime_r(&time, &local);
  return fmt::format("{}-{:02}-{:02}", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

// A key of two parts names one entry within a container; update tells it from a plain field name
// by its being a list.
Value pair(const char* container, const Id& id) { return Value::array({container, id}); }

}  // namespace

GuildRules::GuildRules(World& world, bool seedRestingGuilds) : Rules(world) {
  if (seedRestingGuilds && guilds_.records().empty()) seed();

  when(world.entering, [this](Player& player) { enter(player); });
  // Friends hear of it from the chat already.
  when(world.entered, [this](Player& player) {
    const Value summary = charSummary(templates(), player.id(), player.record().data());
    tellMembers(guildOf(player.id()), RPC::ON(summary), player.id(), &player);
  });
  when(world.leaving, [this](Player& player) {
    tellMembers(guildOf(player.id()), RPC::OFF(player.id()), player.id(), &player);
  });

  on(RPC::createGuild, [this](Player& player, const std::string& name) { create(player, name); });
  on(RPC::gOnline, [this](Player& player) {
    Value::Map directory;
    for (const Id& gid : guilds_.records() | std::views::keys) directory[gid] = listed(gid);
    // The player's own guild goes out whole, with its applicants and members, which listed has
    // emptied in the directory.
    const Value* own = find(guildOf(player.id()));
    player.send(RPC::onGuildList, Value(std::move(directory)), own ? *own : Value());
    sendOnline(player);
  });
  on(RPC::applyGuild, [this](Player& player, const Id& gid) { apply(player, gid); });
  on(RPC::applyPass, [this](Player& player, const Id& applicant) { pass(player, applicant); });
  on(RPC::refuseAll, [this](Player& player) { refuseAll(player); });
  on(RPC::guildKick, [this](Player& player, const Id& member) { kick(player, member); });
  on(RPC::guildGive, [this](Player& player, const Id& member) { give(player, member); });
}

// Who applies and who belongs is for the guild's own members.
Value GuildRules::listed(const Id& gid) const {
  Value record = guilds_.records().at(gid);
  return record.set("b_apply", {}).set("b_member", {});
}

// A name must be readable both as typed and as normalized, and its width is measured on the
// normalized form: five Chinese characters make 10 and pass, six make 12 and fail, and three Latin
// letters make 3 and fail.
bool GuildRules::isGoodName(const std::string& name) {
  if (!isReadableName(name) || !isReadableName(normalizedName(name)) ||
      !isUnmistakableName(trim(normalizedName(name))))
    return false;
  size_t width = 0;
  bool blank = true;
  for (const char32_t c : utf8::decode(normalizedName(name))) {
    // Both the plain and the ideographic space count as blank, so a name of nothing else is
    // refused however wide.
    if (c != ' ' && c != 0x3000) blank = false;
    width += c >= 0x2e80 ? 2 : 1;
  }
  return !blank && width >= minNameWidth && width <= maxNameWidth;
}

// Walks the guilds in turn, so its cost grows with their number. It works for players who are
// offline too, since it needs no player record.
Id GuildRules::guildOf(const Id& playerId) const {
  for (const auto& [gid, record] : guilds_.records()) {
    if (record["b_member"].has(playerId)) return gid;
  }
  return {};
}

const Value* GuildRules::find(const Id& gid) const { return guilds_.find(gid); }

// A few guilds of the resting characters, so that the first player sees a ranked list.
void GuildRules::seed() {
  IdMap<PlayerStore::Account> byPlace;
  for (PlayerStore::Account& account : world().host.store.characters()) {
    if (account.notes[restingNote].truthy())
      byPlace[account.notes[placeNote].text()] = std::move(account);
  }
  // Without resting characters there is nobody to fill a guild. They must exist before this runs,
  // so on a new store LadderRules has to be built earlier.
  if (byPlace.empty()) return;
  world().transact([&] {
    for (const Seed& seed : seeds) {
      const Id gid = numberText(static_cast<double>(guilds_.records().size() + 1));
      Value members = Value::object();
      Id owner;
      std::string ownerName;
      for (const int place : seed.places) {
        const auto found = byPlace.find(std::to_string(place));
        if (found == byPlace.end()) continue;
        const PlayerStore::Account& account = found->second;
        // The first place found leads: with places 1, 3 and 5 and nobody at 1, the one at 3
        // becomes owner.
        if (owner.empty()) owner = account.id, ownerName = account.record["name"].text();
        members.set(account.id, memberOf(account.record, account.id));
      }
      if (owner.empty()) continue;
      change(gid) = Value::object({{"id", gid},
                                   {"name", seed.name},
                                   {"level", 1},
                                   {"num", static_cast<int>(members.size())},
                                   {"owner", owner},
                                   {"ownerName", ownerName},
                                   {"exp", seed.exp},
                                   {"b_apply", Value::object()},
                                   {"b_member", members}});
    }
  });
}

// The entry is a snapshot of the character's record, so name, level and power stay as they were
// until enter writes it anew.
Value GuildRules::memberOf(const Value& record, const Id& id) const {
  const Value summary = charSummary(templates(), id, record);
  return Value::object(
      {{"id", id},
       {"name", record["name"]},
       {"level", record["level"]},
       {"power", summary["power"]},
       {"job", record["job"]},
       {"gexp", record["gexp"].number()},
       {"logoutt", record["logoutt"].isNull() ? Value(dayOf(now())) : record["logoutt"]}});
}

// The record follows the guilds, which may have changed while the player was away.
void GuildRules::enter(Player& player) {
  const Id id = player.id(), gid = guildOf(id);
  player.set("guild", gid);
  if (player.record().get("gexp").isNull()) player.set("gexp", 0);
  // Set before memberOf reads the record below, so that the entry carries today's day.
  player.set("logoutt", dayOf(now()));
  // Built from the guilds' lists, so an application refused while the player was away disappears
  // here.
  Value applied = Value::object();
  for (const auto& [each, record] : guilds_.records()) {
    if (record["b_apply"].has(id)) applied.set(each, true);
  }
  player.set("b_gapply", applied);
  if (gid.empty()) return;
  Value& guild = change(gid);
  // Written straight into the record and not through update, so the members get no onGuildChange
  // for it.
  guild.set("b_member", Value(guild["b_member"]).set(id, memberOf(player.record().data(), id)));
}

void GuildRules::create(Player& player, const std::string& typed) {
  // Nothing is changed until the last of these checks has passed, so a name already taken costs
  // neither gold nor applications.
  require(guildOf(player.id()).empty(), "g2");
  require(player.record().level() >= minLevel, "10");
  require(player.hasEnoughProp(price, "gold"), "6");
  require(isGoodName(typed), "g1");
  // Kept as typed, but in the form in which it is compared, so that a look-alike finds it taken:
  // blanks at either end are not seen in a list.
  const std::string name = normalizedName(typed);
  const auto seen = [](const std::string& text) {
    return nameSkeleton(trim(normalizedName(text)));
  };
  require(std::ranges::none_of(
              guilds_.records() | std::views::values,
              [&](const Value& each) { return seen(each["name"].text()) == seen(name); }),
          "3");
  // One more than the highest id, compared as numbers: after 2 and 10 comes 11.
  double last = 0;
  for (const Id& gid : guilds_.records() | std::views::keys)
    last = std::max(last, Value(gid).number());
  const Id gid = numberText(last + 1), id = player.id();
  withdraw(id);
  player.add("gold", -price);
  change(gid) =
      Value::object({{"id", gid},
                     {"name", name},
                     {"level", 1},
                     {"num", 1},
                     {"owner", id},
                     {"ownerName", player.record().get("name")},
                     {"exp", 0},
                     {"b_apply", Value::object()},
                     {"b_member", Value::object({{id, memberOf(player.record().data(), id)}})}});
  player.set("guild", gid);
  player.send(RPC::onGuildData, guilds_.records().at(gid));
  sendOnline(player);
  for (Player* other : world().players()) {
    if (other != &player) world().post(other->connection(), RPC::onGuildData(listed(gid)));
  }
}

void GuildRules::apply(Player& player, const Id& gid) {
  require(guildOf(player.id()).empty(), "g2");
  const Value& guild = required(find(gid));
  require(!guild["b_apply"].has(player.id()));
  const PlayerRecord& record = player.record();
  player.set("b_gapply", gid, true);
  update(gid, pair("b_apply", player.id()),
         Value::object({{"id", player.id()},
                        {"name", record.get("name")},
                        {"level", record.level()},
                        {"power", charSummary(templates(), player.id(), record.data())["power"]},
                        {"job", record.get("job")}}));
}

void GuildRules::pass(Player& player, const Id& applicant) {
  const Id gid = ledBy(player);
  require(guilds_.records().at(gid)["b_apply"].has(applicant));
  require(guildOf(applicant).empty(), "g4");
  require(guilds_.records().at(gid)["num"].integer() < maxMembers, "g3");
  Player* online = world().getPlayerById(applicant);
  // An applicant who is offline is admitted from the stored record; if none can be loaded, the
  // request is refused before anything changes.
  std::optional<Value> record =
      online ? std::optional(online->record().data()) : world().host.store.load(applicant);
  require(record.has_value());
  const Value member = memberOf(*record, applicant);
  withdraw(applicant);
  update(gid, pair("b_member", applicant), member);
  // Counted from the list after the entry is in, so num, which the limit above checks, follows
  // b_member.
  update(gid, "num", static_cast<int>(guilds_.records().at(gid)["b_member"].size()));
  tellMembers(gid, RPC::ongMember(online != nullptr, member), applicant);
  // Someone offline gets the guild field from enter at the next visit.
  if (!online) return;
  online->set("guild", gid);
  online->send(RPC::onGuildData, guilds_.records().at(gid));
  sendOnline(*online);
}

void GuildRules::refuseAll(Player& player) {
  const Id gid = ledBy(player);
  for (const Id& applicant : guilds_.records().at(gid)["b_apply"].map() | std::views::keys) {
    update(gid, pair("b_apply", applicant), {});
    // For applicants who are offline, enter brings b_gapply up to date.
    if (Player* online = world().getPlayerById(applicant)) online->set("b_gapply", gid, {});
  }
}

void GuildRules::kick(Player& player, const Id& member) {
  const Id gid = ledBy(player);
  // The leader cannot expel himself, which would leave the guild with an owner who is no member.
  require(member != player.id() && guilds_.records().at(gid)["b_member"].has(member));
  update(gid, pair("b_member", member), {});
  update(gid, "num", static_cast<int>(guilds_.records().at(gid)["b_member"].size()));
  if (Player* online = world().getPlayerById(member)) online->set("guild", "");
}

void GuildRules::give(Player& player, const Id& member) {
  const Id gid = ledBy(player);
  const Value& entry = guilds_.records().at(gid)["b_member"][member];
  require(member != player.id() && !entry.isNull());
  // Copied before the updates, since entry refers into the record that they change.
  const Value name = entry["name"];
  update(gid, "owner", member);
  update(gid, "ownerName", name);
}

void GuildRules::sendOnline(Player& player) const {
  const Value* own = find(guildOf(player.id()));
  Value::Map online;
  Value::List members;
  if (own) {
    for (const auto& [id, member] : (*own)["b_member"].map()) {
      if (world().getPlayerById(id)) online[id] = true;
      members.push_back(member);
    }
  }
  player.send(RPC::ongOnline, Value(std::move(online)), Value(std::move(members)));
}

Id GuildRules::ledBy(const Player& player) const {
  const Id gid = guildOf(player.id());
  // The empty id is tested first, because at would throw for it. A plain member gets the same g5.
  require(!gid.empty() && guilds_.records().at(gid)["owner"].text() == player.id(), "g5");
  return gid;
}

Value& GuildRules::change(const Id& gid) { return guilds_.change(gid); }

// Those who were members and those who are hear of it: an expelled member learns why he left.
void GuildRules::update(const Id& gid, const Value& key, Value value) {
  // A copy from before the change, needed because an expelled member is missing from the list
  // afterwards.
  const Value before = guilds_.records().at(gid)["b_member"];
  Value& record = change(gid);
  if (key.isList()) {
    const std::string container = key.at(0).text();
    // The container is copied, changed and set back whole, so the other entries stay.
    record.set(container, Value(record[container]).set(key.at(1).text(), value));
  } else {
    record.set(key.text(), value);
  }
  // What the guild list shows goes to everyone; who applies and who belongs, to the members.
  if (!key.isList()) {
    for (Player* online : world().players())
      world().post(online->connection(), RPC::onGuildChange(gid, key, value));
    return;
  }
  std::set<Id> told;
  for (const Value* members : {&before, &record["b_member"]}) {
    for (const Id& id : members->map() | std::views::keys) {
      // Someone in both lists is told once; a new member stands in the second alone, an expelled
      // one in the first.
      if (!told.insert(id).second) continue;
      if (Player* online = world().getPlayerById(id))
        world().post(online->connection(), RPC::onGuildChange(gid, key, value));
    }
  }
}

void GuildRules::tellMembers(const Id& gid, const Value::List& message, const Id& except,
                             const Player* notFriendsOf) const {
  const Value* guild = find(gid);
  if (!guild) return;
  for (const Id& id : (*guild)["b_member"].map() | std::views::keys) {
    if (id == except) continue;
    // Tests the friends of the player who is reported on, not those of the receiver.
    if (notFriendsOf && notFriendsOf->record().get("b_friend").has(id)) continue;
    if (Player* online = world().getPlayerById(id)) world().post(online->connection(), message);
  }
}

// An applicant who joins a guild, or founds one, is no longer waiting for any other.
void GuildRules::withdraw(const Id& playerId) {
  Player* online = world().getPlayerById(playerId);
  // Loops over a copy, because update changes the table during the walk.
  for (const auto& [gid, record] : IdMap<Value>(guilds_.records())) {
    if (!record["b_apply"].has(playerId)) continue;
    update(gid, pair("b_apply", playerId), {});
    if (online) online->set("b_gapply", gid, {});
  }
}

}  // namespace zumel::server

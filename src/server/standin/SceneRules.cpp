/*
 * Keeps two things in line: the position in a player's record and the grid that knows who sees
 * whom. Requests change the record at once, while changes to the grid and the messages about them
 * are put off with afterwards(). The deferred steps hold the connection instead of a reference to
 * the player, and look up what they need when they run. Each change to the grid returns sightings,
 * which tell() turns into messages.
 */
#include "server/standin/SceneRules.h"

#include "net/rpc/Scene.h"

#include <algorithm>
#include <map>

namespace zumel::server {
namespace {

constexpr const char* firstMap = "1";
// The server does not know a map's width, only that none is wider than this.
constexpr double maxX = 20000;

}  // namespace

SceneRules::SceneRules(World& world) : Rules(world) {
  on(RPC::move, [this](Player& player, double x, double y) { move(player, x, y); });
  on(RPC::changeMap, [this](Player& player, const Id& mapId) { changeMap(player, mapId); });

  when(world.entering, [this](Player& player) {
    // A player whose recorded map is not in the templates starts on the first map, so that later
    // steps find a valid scene.
    if (!templates().find("Map", player.record().get("scene"))) {
      place(player, required(templates().get("Map", firstMap)));
    }
  });
  when(world.entered, [this](Player& player) { appear(player); });
  when(world.leaving, [this](Player& player) { disappear(player); });
}

// Only the fields listed here are passed on; a new field of the record stays unseen by others
// until it is added.
Value SceneRules::getDataForClient(const Value& record) {
  Value seen;
  for (const char* field : {"id", "name", "level", "job", "x", "y", "b_equip"}) {
    seen.set(field, record[field]);
  }
  return seen;
}

void SceneRules::broadcast(const Player& player, const Value::List& message) const {
  // A player may not be in the grid, for instance before the deferred appear() has run; then there
  // is nobody to tell.
  if (!grid_.contains(player.connection())) return;
  world().post(grid_.watchers(player.connection()), message);
}

void SceneRules::move(Player& player, double x, double y) {
  // Coordinates far outside are refused, and so is a NaN, for which both comparisons are false.
  // Smaller overshoots are corrected instead: x of -5 becomes 0, and y is brought between the
  // map's two heights.
  require(std::abs(x) <= maxX && std::abs(y) <= maxX);
  const auto [low, high] = heightsOf(player.record().text("scene"));
  x = std::max(x, 0.0);
  y = std::clamp(y, low, high);
  player.setQuietly("x", x);
  player.setQuietly("y", y);
  world().afterwards([this, connection = player.connection(), x, y] {
    // Viewers who begin to see the mover are told of the character first, and only then of its
    // movement.
    tell(grid_.move(connection, {x, y}), connection);
    if (!grid_.contains(connection)) return;
    send(grid_.watchers(connection), RPC::onCharMove(grid_.idOf(connection), x, y));
  });
}

std::pair<double, double> SceneRules::heightsOf(const Id& mapId) {
  if (const auto known = heights_.find(mapId); known != heights_.end()) return known->second;
  const Row& map = required(templates().get("Map", mapId));
  // minmax puts the two columns in order whichever is larger, as clamp() needs its lower bound
  // first.
  return heights_[mapId] = std::minmax(map.number("bottom"), map.number("top"));
}

void SceneRules::changeMap(Player& player, const Id& mapId) {
  const Row& map = required(templates().find("Map", mapId));
  require(mapId != player.record().text("scene"));
  require(player.record().level() >= map.integer("level"), "10");

  // The removal is queued ahead of the arrival. Both concern the same connection, so in the
  // opposite order the removal would undo the arrival.
  disappear(player);
  place(player, map);
  player.save();
  player.send(RPC::onChangeScene,
              Value::object({{"scene", mapId}, {"x", map.number("x")}, {"y", map.number("y")}}));
  appear(player);
}

void SceneRules::place(Player& player, const Row& map) const {
  player.setQuietly("scene", map.id());
  player.setQuietly("x", map.number("x"));
  player.setQuietly("y", map.number("y"));
}

void SceneRules::appear(const Player& player) {
  world().afterwards([this, connection = player.connection()] {
    const Player* player = world().getPlayerByCID(connection);
    // The player may have left between the request and this step.
    if (!player) return;
    const PlayerRecord& record = player->record();
    tell(grid_.add(connection, player->id(), record.text("scene"),
                   {record.number("x"), record.number("y")}),
         connection);
  });
}

void SceneRules::disappear(const Player& player) {
  // The id is taken along because the grid can no longer supply it once the connection is removed.
  world().afterwards([this, gone = std::pair(player.connection(), player.id())] {
    tell(grid_.remove(gone.first), 0, gone);
  });
}

void SceneRules::tell(const SceneGrid::Sightings& sightings, ConnectionId newcomer,
                      const std::pair<ConnectionId, Id>& gone) const {
  const auto dataOf = [&](ConnectionId connection) {
    const Player* player = world().getPlayerByCID(connection);
    return player ? getDataForClient(player->record().data()) : Value();
  };
  Value::List seenByNewcomer;
  // By whom is seen, those who begin or stop seeing them.
  std::map<ConnectionId, std::vector<ConnectionId>> arrivals, departures;
  // For a mover, one change of the grid can give both kinds of news. Those it begins to see are
  // gathered into a single list for it; everything else, including whom it stops seeing, is
  // grouped by the one seen, so that one message serves all of that character's viewers.
  for (const auto& [viewer, seen, begins] : sightings) {
    if (viewer == newcomer && begins) {
      if (Value data = dataOf(seen); !data.isNull()) seenByNewcomer.push_back(std::move(data));
    } else {
      (begins ? arrivals : departures)[seen].push_back(viewer);
    }
  }
  if (!seenByNewcomer.empty()) send(std::span(&newcomer, 1), RPC::onCharData(seenByNewcomer));
  for (const auto& [seen, viewers] : departures) {
    // One who has just been removed is named from `gone`, the others from the grid.
    send(viewers, RPC::onCharLeave(seen == gone.first ? gone.second : grid_.idOf(seen)));
  }
  for (const auto& [seen, viewers] : arrivals) {
    // A character whose player is no longer found has null data, and its arrival is not announced.
    if (Value data = dataOf(seen); !data.isNull()) send(viewers, RPC::onCharEnter(data));
  }
}

void SceneRules::send(std::span<const ConnectionId> to, const Value::List& message) const {
  if (!to.empty()) world().host.clients.send(to, message);
}

}  // namespace zumel::server

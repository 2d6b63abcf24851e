#include "server/standin/SceneRules.h"

#include "net/rpc/Scene.h"

#include <algorithm>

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
    if (!templates().find("Map", player.record().get("scene"))) {
      place(player, required(templates().get("Map", firstMap)));
    }
  });
  when(world.entered, [this](Player& player) { appear(player); });
  when(world.leaving, [this](Player& player) {
    broadcast(player, {"onCharLeave", player.id()});
    disappear(player);
  });
}

Value SceneRules::getDataForClient(const Value& record) {
  Value seen;
  for (const char* field : {"id", "name", "level", "job", "x", "y", "b_equip"}) {
    seen.set(field, record[field]);
  }
  return seen;
}

void SceneRules::broadcast(const Player& player, const Value::List& message) const {
  std::vector<ConnectionId> to;
  for (const Player* other : neighbours(player)) to.push_back(other->connection());
  world().post(std::move(to), message);
}

void SceneRules::move(Player& player, double x, double y) const {
  require(std::abs(x) <= maxX && std::abs(y) <= maxX);
  const Row& map = required(templates().get("Map", player.record().get("scene")));
  const auto [low, high] = std::minmax({map.number("bottom"), map.number("top")});
  x = std::max(x, 0.0);
  y = std::clamp(y, low, high);
  player.setQuietly("x", x);
  player.setQuietly("y", y);
  broadcast(player, {"onCharMove", player.id(), x, y});
}

void SceneRules::changeMap(Player& player, const Id& mapId) {
  const Row& map = required(templates().find("Map", mapId));
  require(mapId != player.record().text("scene"));
  require(player.record().level() >= map.integer("level"), "10");

  broadcast(player, {"onCharLeave", player.id()});
  disappear(player);
  place(player, map);
  player.save();
  player.send("onChangeScene",
              Value::object({{"scene", mapId}, {"x", map.number("x")}, {"y", map.number("y")}}));
  appear(player);
}

void SceneRules::place(Player& player, const Row& map) const {
  player.setQuietly("scene", map.id());
  player.setQuietly("x", map.number("x"));
  player.setQuietly("y", map.number("y"));
}

void SceneRules::appear(Player& player) {
  Value::List others;
  for (const Player* other : neighbours(player)) {
    others.push_back(getDataForClient(other->record().data()));
  }
  if (!others.empty()) player.send("onCharData", others);
  broadcast(player, {"onCharEnter", getDataForClient(player.record().data())});
  changingScenes();
  byScene_[player.record().text("scene")].push_back(player.connection());
}

void SceneRules::disappear(const Player& player) {
  changingScenes();
  std::erase(byScene_[player.record().text("scene")], player.connection());
}

void SceneRules::changingScenes() {
  world().join(
      &byScene_, [] {}, [this, before = byScene_] { byScene_ = before; });
}

std::vector<Player*> SceneRules::neighbours(const Player& player) const {
  std::vector<ConnectionId>& here = byScene_[player.record().text("scene")];
  std::vector<Player*> others;
  others.reserve(here.size());
  std::erase_if(here, [&](ConnectionId connection) {
    Player* other = world().getPlayerByCID(connection);
    if (!other) return true;
    if (other != &player) others.push_back(other);
    return false;
  });
  return others;
}

}  // namespace zumel::server

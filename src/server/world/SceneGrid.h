// Who sees whom in the towns. A client draws at most fifty characters, so each player sees only
// the others of its own map that are nearest to it, up to a limit, and hears only of them: their
// moves, and their coming into and going out of its view. Players are kept in cells of a grid, so
// that a move looks only at the cells around it, never at the whole map.
//
// A view is as near as it can be kept cheaply: a player's own move finds its nearest anew; another
// who comes closer than the farthest it sees takes that one's place; one who walks away stays in
// view until something nearer takes its place. While a map holds no more than the limit and the
// player, everyone there sees everyone.
#pragma once

#include <limits>
#include <map>
#include <unordered_map>
#include <vector>

#include "base/Value.h"
#include "server/host/Clients.h"

namespace zumel::server {

class SceneGrid {
 public:
  struct Point {
    double x = 0, y = 0;
  };
  // `viewer` begins or stops seeing `seen`.
  struct Sighting {
    ConnectionId viewer, seen;
    bool begins;
    bool operator==(const Sighting&) const = default;
  };
  using Sightings = std::vector<Sighting>;

  // The limit of others that one player sees; cells are `cellSize` wide and high.
  explicit SceneGrid(size_t limit, double cellSize = 48);

  // One that is on the grid already leaves its old place first; then come the newcomer's own
  // sightings, then those of others.
  Sightings add(ConnectionId who, const Id& id, const Id& scene, Point at);
  Sightings move(ConnectionId who, Point to);
  // Those who saw it stop, and see someone else in its place.
  Sightings remove(ConnectionId who);

  bool contains(ConnectionId who) const { return members_.contains(who); }
  const Id& idOf(ConnectionId who) const { return members_.at(who).id; }
  // Whom the player sees, and who sees the player.
  const std::vector<ConnectionId>& view(ConnectionId who) const { return members_.at(who).view; }
  const std::vector<ConnectionId>& watchers(ConnectionId who) const {
    return members_.at(who).watchers;
  }

 private:
  using CellKey = int64_t;
  struct Scene {
    std::unordered_map<CellKey, std::vector<ConnectionId>> cells;
    size_t count = 0;
    // The cells that have ever been taken: a search goes no further.
    int minX = 0, maxX = -1, minY = 0, maxY = -1;
  };
  struct Member {
    Id id;
    Scene* scene;
    Point at;
    int cellX = 0, cellY = 0;
    std::vector<ConnectionId> view, watchers;
    // How far the farthest in view was when last counted; more than any distance while the view
    // has room.
    double reach = std::numeric_limits<double>::infinity();
  };
  struct Candidate {
    double distance2;
    ConnectionId who;
  };

  void enterCell(ConnectionId who, Member& member);
  void leaveCell(ConnectionId who, const Member& member);
  // Every other on the map, or else the nearest first and at least `limit_` of them, with their
  // squared distances.
  std::vector<Candidate> around(ConnectionId who, const Member& member) const;
  // Makes the player's view the nearest of the candidates.
  void refresh(ConnectionId who, Member& member, std::vector<Candidate>& candidates,
               Sightings& sightings);
  // The mover in the views of those near it that have room, or a farther one in view.
  void offer(ConnectionId who, const Member& member, const std::vector<Candidate>& candidates,
             Sightings& sightings);
  void begin(ConnectionId viewer, ConnectionId seen, Sightings& sightings);
  void stop(ConnectionId viewer, ConnectionId seen, Sightings& sightings);
  bool everyoneSeesEveryone(const Scene& scene) const { return scene.count <= limit_ + 1; }
  double distance2(const Member& a, ConnectionId b) const;

  const size_t limit_;
  const double cellSize_;
  std::map<Id, Scene> scenes_;
  std::unordered_map<ConnectionId, Member> members_;
};

}  // namespace zumel::server

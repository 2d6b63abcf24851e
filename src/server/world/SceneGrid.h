// Who sees whom in the towns. A client draws at most fifty characters, so each player sees only
// others of its own map who are within sight of it (a window's width and height around it, with a
// margin), up to a limit, and hears only of them: their moves, and their coming into and going out
// of its view. Players are kept in cells of a grid, so that a move looks only at the cells within
// sight, never at the whole map.
//
// A view changes no more than it must, since each change costs two messages and a record: one who
// is seen stays seen until gone, or twice as far as sight. Room in a view goes to the nearest, when
// its owner moves, or to the next who comes into sight. So in a crowd of more than the limit, which
// of those in sight one sees is as arbitrary as the client's own choice among too many. While a map
// holds no more than the limit and the player, everyone there sees everyone, wherever they stand.
#pragma once

#include <functional>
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

  // The limit of others that one player sees, and how far it sees either way across and up.
  SceneGrid(size_t limit, Point sight, double cellSize = 64);

  // One that is on the grid already leaves its old place first; then come the newcomer's own
  // sightings, then those of others.
  Sightings add(ConnectionId who, const Id& id, const Id& scene, Point at);
  Sightings move(ConnectionId who, Point to);
  // Those who saw it stop. The room that it leaves in their views goes to the next who comes near,
  // or to the nearest when they move: a crowd that leaves at once must not cost a search for each
  // who saw each.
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
  struct Member;
  struct Scene {
    std::unordered_map<CellKey, std::vector<Member*>> cells;
    size_t count = 0;
    size_t withRoom = 0;  // Members whose views are not full.
  };
  struct Member {
    ConnectionId who;
    Id id;
    Scene* scene;
    Point at;
    int cellX = 0, cellY = 0;
    std::vector<ConnectionId> view, watchers;
  };
  struct Candidate {
    double distance2;
    ConnectionId who;
  };

  void forEachIn(const Scene& scene, const std::function<void(ConnectionId, Member&)>& visit);
  void enterCell(Member& member);
  void leaveCell(const Member& member);
  // Every other on the map while everyone sees everyone, else the others within sight.
  void around(ConnectionId who, const Member& member, std::vector<Candidate>& found) const;
  // The player's own view: out of sight out of view, and room to the nearest.
  void refresh(ConnectionId who, Member& member, const std::vector<Candidate>& around,
               Sightings& sightings);
  // The mover in the views of those around it that have room.
  void offer(ConnectionId who, const std::vector<Candidate>& candidates, Sightings& sightings);
  // Those who saw the mover and no longer can.
  void outOfSight(ConnectionId who, const Member& member, Sightings& sightings);
  // Those whom the player saw and who are now too far to stay in its view.
  void dropOutOfKeeping(ConnectionId who, Member& member, Sightings& sightings);
  void begin(ConnectionId viewer, ConnectionId seen, Sightings& sightings);
  void stop(ConnectionId viewer, ConnectionId seen, Sightings& sightings);
  bool everyoneSeesEveryone(const Scene& scene) const { return scene.count <= limit_ + 1; }
  bool inSight(const Member& a, const Member& b) const;
  // Far enough in sight to stay in view.
  bool inKeeping(const Member& a, const Member& b) const;
  double distance2(const Member& a, ConnectionId b) const;

  const size_t limit_;
  const Point sight_;
  const double cellSize_;
  std::map<Id, Scene> scenes_;
  std::unordered_map<ConnectionId, Member> members_;
  // Kept from one query to the next, so that a move allocates nothing once they have grown.
  std::vector<Candidate> candidates_, unseen_;
  std::vector<ConnectionId> inView_;
};

}  // namespace zumel::server

#include "server/world/SceneGrid.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zumel::server {
namespace {

constexpr double unbounded = std::numeric_limits<double>::infinity();
constexpr double farthestCell = 1e6;

int cellOf(double at, double size) {
  return static_cast<int>(std::floor(std::clamp(at / size, -farthestCell, farthestCell)));
}

int64_t keyOf(int x, int y) {
  return (static_cast<int64_t>(x) << 32) | static_cast<uint32_t>(y);
}

void erase(std::vector<ConnectionId>& list, ConnectionId who) {
  const auto found = std::ranges::find(list, who);
  if (found == list.end()) return;
  *found = list.back();
  list.pop_back();
}

}  // namespace

SceneGrid::SceneGrid(size_t limit, double cellSize) : limit_(limit), cellSize_(cellSize) {}

SceneGrid::Sightings SceneGrid::add(ConnectionId who, const Id& id, const Id& scene, Point at) {
  Sightings sightings = remove(who);
  Scene& here = scenes_[scene];
  Member& member = members_[who] = Member{id, &here, at};
  enterCell(who, member);
  ++here.count;
  auto candidates = around(who, member);
  if (everyoneSeesEveryone(here)) {
    for (const Candidate& other : candidates) begin(who, other.who, sightings);
    for (const Candidate& other : candidates) begin(other.who, who, sightings);
    return sightings;
  }
  auto nearest = candidates;
  refresh(who, member, nearest, sightings);
  offer(who, member, candidates, sightings);
  return sightings;
}

SceneGrid::Sightings SceneGrid::move(ConnectionId who, Point to) {
  Sightings sightings;
  const auto found = members_.find(who);
  if (found == members_.end()) return sightings;
  Member& member = found->second;
  member.at = to;
  if (cellOf(to.x, cellSize_) != member.cellX || cellOf(to.y, cellSize_) != member.cellY) {
    leaveCell(who, member);
    enterCell(who, member);
  }
  if (everyoneSeesEveryone(*member.scene)) return sightings;
  const auto candidates = around(who, member);
  auto nearest = candidates;
  refresh(who, member, nearest, sightings);
  offer(who, member, candidates, sightings);
  return sightings;
}

SceneGrid::Sightings SceneGrid::remove(ConnectionId who) {
  Sightings sightings;
  const auto found = members_.find(who);
  if (found == members_.end()) return sightings;
  Member& member = found->second;
  Scene& here = *member.scene;
  for (const ConnectionId seen : member.view) erase(members_.at(seen).watchers, who);
  const std::vector<ConnectionId> watchers = member.watchers;
  for (const ConnectionId viewer : watchers) stop(viewer, who, sightings);
  leaveCell(who, member);
  --here.count;
  members_.erase(found);
  for (const ConnectionId viewer : watchers) {
    Member& other = members_.at(viewer);
    auto candidates = around(viewer, other);
    refresh(viewer, other, candidates, sightings);
  }
  if (here.count == 0) {
    std::erase_if(scenes_, [&](const auto& entry) { return &entry.second == &here; });
  }
  return sightings;
}

void SceneGrid::enterCell(ConnectionId who, Member& member) {
  member.cellX = cellOf(member.at.x, cellSize_);
  member.cellY = cellOf(member.at.y, cellSize_);
  Scene& scene = *member.scene;
  scene.cells[keyOf(member.cellX, member.cellY)].push_back(who);
  if (scene.maxX < scene.minX) {
    scene.minX = scene.maxX = member.cellX;
    scene.minY = scene.maxY = member.cellY;
  }
  scene.minX = std::min(scene.minX, member.cellX);
  scene.maxX = std::max(scene.maxX, member.cellX);
  scene.minY = std::min(scene.minY, member.cellY);
  scene.maxY = std::max(scene.maxY, member.cellY);
}

void SceneGrid::leaveCell(ConnectionId who, const Member& member) {
  auto& cells = member.scene->cells;
  const auto cell = cells.find(keyOf(member.cellX, member.cellY));
  if (cell == cells.end()) return;
  erase(cell->second, who);
  if (cell->second.empty()) cells.erase(cell);
}

std::vector<SceneGrid::Candidate> SceneGrid::around(ConnectionId who, const Member& member) const {
  std::vector<Candidate> found;
  const Scene& scene = *member.scene;
  const auto take = [&](const std::vector<ConnectionId>& cell) {
    for (const ConnectionId other : cell) {
      if (other != who) found.push_back({distance2(member, other), other});
    }
  };
  if (everyoneSeesEveryone(scene)) {
    for (const auto& [key, cell] : scene.cells) take(cell);
    return found;
  }
  const auto visit = [&](int x, int y) {
    if (x < scene.minX || x > scene.maxX || y < scene.minY || y > scene.maxY) return;
    if (const auto cell = scene.cells.find(keyOf(x, y)); cell != scene.cells.end()) take(cell->second);
  };
  const int x = member.cellX, y = member.cellY;
  const int last = std::max({x - scene.minX, scene.maxX - x, y - scene.minY, scene.maxY - y});
  for (int ring = 0; ring <= last; ++ring) {
    for (int dy = -ring; dy <= ring; ++dy) {
      if (dy == -ring || dy == ring) {
        for (int dx = -ring; dx <= ring; ++dx) visit(x + dx, y + dy);
      } else {
        visit(x - ring, y + dy);
        visit(x + ring, y + dy);
      }
    }
    // Whoever is beyond this ring is at least `ring` cells away.
    if (found.size() >= limit_) {
      const auto kth = found.begin() + static_cast<std::ptrdiff_t>(limit_ - 1);
      std::ranges::nth_element(found, kth, {}, &Candidate::distance2);
      const double reached = ring * cellSize_;
      if (kth->distance2 <= reached * reached) break;
    }
  }
  return found;
}

void SceneGrid::refresh(ConnectionId who, Member& member, std::vector<Candidate>& candidates,
                        Sightings& sightings) {
  if (candidates.size() > limit_) {
    const auto end = candidates.begin() + static_cast<std::ptrdiff_t>(limit_);
    std::ranges::nth_element(candidates, end - 1, {}, &Candidate::distance2);
    candidates.erase(end, candidates.end());
  }
  std::vector<ConnectionId> wanted;
  double farthest = 0;
  for (const Candidate& candidate : candidates) {
    wanted.push_back(candidate.who);
    farthest = std::max(farthest, candidate.distance2);
  }
  std::ranges::sort(wanted);
  std::vector<ConnectionId> had = member.view;
  std::ranges::sort(had);
  std::vector<ConnectionId> gone, come;
  std::ranges::set_difference(had, wanted, std::back_inserter(gone));
  std::ranges::set_difference(wanted, had, std::back_inserter(come));
  for (const ConnectionId seen : gone) stop(who, seen, sightings);
  for (const ConnectionId seen : come) begin(who, seen, sightings);
  member.reach = wanted.size() < limit_ ? unbounded : std::sqrt(farthest);
}

void SceneGrid::offer(ConnectionId who, const Member& member,
                      const std::vector<Candidate>& candidates, Sightings& sightings) {
  for (const Candidate& candidate : candidates) {
    Member& other = members_.at(candidate.who);
    if (candidate.distance2 >= other.reach * other.reach) continue;
    if (std::ranges::find(member.watchers, candidate.who) != member.watchers.end()) continue;
    if (other.view.size() < limit_) {
      begin(candidate.who, who, sightings);
      continue;
    }
    // Out goes the farthest, if the newcomer is nearer.
    double farthest = -1, next = candidate.distance2;
    ConnectionId farthestOne = 0;
    for (const ConnectionId seen : other.view) {
      const double distance = distance2(other, seen);
      if (distance > farthest) {
        next = std::max(next, farthest);
        farthest = distance;
        farthestOne = seen;
      } else {
        next = std::max(next, distance);
      }
    }
    if (candidate.distance2 >= farthest) {
      other.reach = std::sqrt(farthest);
      continue;
    }
    stop(candidate.who, farthestOne, sightings);
    begin(candidate.who, who, sightings);
    other.reach = std::sqrt(next);
  }
}

void SceneGrid::begin(ConnectionId viewer, ConnectionId seen, Sightings& sightings) {
  members_.at(viewer).view.push_back(seen);
  members_.at(seen).watchers.push_back(viewer);
  sightings.push_back({viewer, seen, true});
}

void SceneGrid::stop(ConnectionId viewer, ConnectionId seen, Sightings& sightings) {
  erase(members_.at(viewer).view, seen);
  erase(members_.at(seen).watchers, viewer);
  sightings.push_back({viewer, seen, false});
}

double SceneGrid::distance2(const Member& a, ConnectionId b) const {
  const Point& at = members_.at(b).at;
  const double dx = a.at.x - at.x, dy = a.at.y - at.y;
  return dx * dx + dy * dy;
}

}  // namespace zumel::server

/*
 * Keeps for each player a `view` of those it sees and a list of its `watchers`, and answers every
 * add, move and remove with the sightings that began or stopped. `begin` and `stop` change both
 * lists together, along with the scene's count of views that have room. A scene of at most
 * `limit_` + 1 members ignores distance, and crossing that size either way reworks the views of
 * all its members. Cells point into `members_`, so a member must leave its cell before it is
 * erased.
 */
#include "server/world/SceneGrid.h"

#include <algorithm>
#include <cmath>

namespace zumel::server {
namespace {

constexpr double farthestCell = 1e6;
// One who is seen stays seen until this many times as far as sight: one who walks to and fro at
// its edge costs no messages.
constexpr double keeping = 2;

// Rounds down, so that with a size of 64 an `at` of -1 falls in cell -1 and not in cell 0 beside
// 1. The clamp keeps far positions within what an int can hold.
int cellOf(double at, double size) {
  return static_cast<int>(std::floor(std::clamp(at / size, -farthestCell, farthestCell)));
}

// `y` passes through uint32_t so that its sign does not spread over `x`: (1, -1) gives
// 0x00000001FFFFFFFF, where a plain widening would give -1 for every `x`.
int64_t keyOf(int x, int y) { return (static_cast<int64_t>(x) << 32) | static_cast<uint32_t>(y); }

void erase(std::vector<ConnectionId>& list, ConnectionId who) {
  const auto found = std::ranges::find(list, who);
  if (found == list.end()) return;
  *found = list.back();
  list.pop_back();
}

bool has(const std::vector<ConnectionId>& list, ConnectionId who) {
  return std::ranges::find(list, who) != list.end();
}

}  // namespace

SceneGrid::SceneGrid(size_t limit, Point sight, double cellSize)
    : limit_(limit), sight_(sight), cellSize_(cellSize) {}

SceneGrid::Sightings SceneGrid::add(ConnectionId who, const Id& id, const Id& scene, Point at) {
  // This has to come before the scene is looked up, since it may erase a scene that it leaves
  // empty.
  Sightings sightings = remove(who);
  Scene& here = scenes_[scene];
  // Both maps keep their elements in place while others come and go, so the pointers to scenes and
  // members stay good.
  Member& member = members_[who] = Member{who, id, &here, at};
  enterCell(member);
  ++here.count;
  ++here.withRoom;
  std::vector<Candidate>& candidates = candidates_;
  around(who, member, candidates);
  // With a limit of 50 this holds up to 51 members: each has at most 50 others to see, so no view
  // can overflow and none is checked.
  if (everyoneSeesEveryone(here)) {
    for (const Candidate& other : candidates) begin(who, other.who, sightings);
    for (const Candidate& other : candidates) begin(other.who, who, sightings);
    return sightings;
  }
  // Everyone saw everyone until now: sight counts from here on.
  if (here.count == limit_ + 2) {
    // With a limit of 50 this is the 52nd arrival. Views filled without regard to distance may
    // hold members far away; they go first, so that the room they leave counts in `offer`.
    forEachIn(here, [&](ConnectionId viewer, Member& other) {
      dropOutOfKeeping(viewer, other, sightings);
    });
  }
  refresh(who, member, candidates, sightings);
  offer(who, candidates, sightings);
  return sightings;
}

SceneGrid::Sightings SceneGrid::move(ConnectionId who, Point to) {
  Sightings sightings;
  const auto found = members_.find(who);
  if (found == members_.end()) return sightings;
  Member& member = found->second;
  // Most steps stay within a cell.
  if (cellOf(to.x, cellSize_) != member.cellX || cellOf(to.y, cellSize_) != member.cellY) {
    // The old cell is found by `cellX` and `cellY`, which `enterCell` overwrites, so leaving comes
    // first.
    leaveCell(member);
    member.at = to;
    enterCell(member);
  } else {
    member.at = to;
  }
  if (everyoneSeesEveryone(*member.scene)) return sightings;
  // Both calls come before the test of `withRoom`, because each stop may open a place in a full
  // view.
  outOfSight(who, member, sightings);
  dropOutOfKeeping(who, member, sightings);
  // In a crowd where every view is full, a move changes no view but by going out of sight.
  if (member.view.size() == limit_ && member.scene->withRoom == 0) return sightings;
  around(who, member, candidates_);
  refresh(who, member, candidates_, sightings);
  if (member.scene->withRoom > 0) offer(who, candidates_, sightings);
  return sightings;
}

SceneGrid::Sightings SceneGrid::remove(ConnectionId who) {
  Sightings sightings;
  const auto found = members_.find(who);
  if (found == members_.end()) return sightings;
  Member& member = found->second;
  Scene& here = *member.scene;
  // The leaver gets no sightings of its own. Its `view` is left as it is, since its size is needed
  // below to correct `withRoom`.
  for (const ConnectionId seen : member.view) erase(members_.at(seen).watchers, who);
  // A copy, because `stop` takes entries out of `member.watchers` during the loop.
  const std::vector<ConnectionId> watchers = member.watchers;
  for (const ConnectionId viewer : watchers) stop(viewer, who, sightings);
  leaveCell(member);
  --here.count;
  if (member.view.size() < limit_) --here.withRoom;
  members_.erase(found);
  // With a limit of 50 this is the step from 52 members to 51. `around` now returns the whole
  // scene, so each `refresh` adds all who were not yet seen.
  if (here.count == limit_ + 1) {  // From now on everyone sees everyone again.
    forEachIn(here, [&](ConnectionId viewer, Member& other) {
      around(viewer, other, candidates_);
      refresh(viewer, other, candidates_, sightings);
    });
  }
  if (here.count == 0) {
    std::erase_if(scenes_, [&](const auto& entry) { return &entry.second == &here; });
  }
  return sightings;
}

void SceneGrid::forEachIn(const Scene& scene,
                          const std::function<void(ConnectionId, Member&)>& visit) {
  // The ids are gathered first, so that nothing `visit` does can disturb the walk over the cells.
  std::vector<ConnectionId> all;
  for (const auto& [key, cell] : scene.cells) {
    for (const Member* member : cell) all.push_back(member->who);
  }
  for (const ConnectionId who : all) visit(who, members_.at(who));
}

void SceneGrid::enterCell(Member& member) {
  member.cellX = cellOf(member.at.x, cellSize_);
  member.cellY = cellOf(member.at.y, cellSize_);
  member.scene->cells[keyOf(member.cellX, member.cellY)].push_back(&member);
}

void SceneGrid::leaveCell(const Member& member) {
  auto& cells = member.scene->cells;
  const auto cell = cells.find(keyOf(member.cellX, member.cellY));
  if (cell == cells.end()) return;
  std::erase(cell->second, &member);
  // Empty cells are dropped, so that `cells.size()` in `around` counts only occupied ones.
  if (cell->second.empty()) cells.erase(cell);
}

void SceneGrid::around(ConnectionId who, const Member& member,
                       std::vector<Candidate>& found) const {
  found.clear();
  const Scene& scene = *member.scene;
  const bool everyone = everyoneSeesEveryone(scene);
  const auto take = [&](const std::vector<Member*>& cell) {
    for (const Member* them : cell) {
      if (them->who == who || !(everyone || inSight(member, *them))) continue;
      const double dx = member.at.x - them->at.x, dy = member.at.y - them->at.y;
      found.push_back({dx * dx + dy * dy, them->who});
    }
  };
  if (everyone) {
    for (const auto& [key, cell] : scene.cells) take(cell);
    return;
  }
  // At x = 100 with a sight of 100 and cells of 64, this gives columns 0 to 3. Cells reach beyond
  // sight, so `take` still tests each member.
  const int left = cellOf(member.at.x - sight_.x, cellSize_);
  const int right = cellOf(member.at.x + sight_.x, cellSize_);
  const int bottom = cellOf(member.at.y - sight_.y, cellSize_);
  const int top = cellOf(member.at.y + sight_.y, cellSize_);
  // A large sight over few players: their cells are fewer than the cells in sight.
  if (static_cast<double>(right - left + 1) * (top - bottom + 1) > 2.0 * scene.cells.size()) {
    for (const auto& [key, cell] : scene.cells) take(cell);
    return;
  }
  for (int x = left; x <= right; ++x) {
    for (int y = bottom; y <= top; ++y) {
      if (const auto cell = scene.cells.find(keyOf(x, y)); cell != scene.cells.end())
        take(cell->second);
    }
  }
}

void SceneGrid::refresh(ConnectionId who, Member& member, const std::vector<Candidate>& around,
                        Sightings& sightings) {
  if (!everyoneSeesEveryone(*member.scene)) dropOutOfKeeping(who, member, sightings);
  // A full view is left alone, even if someone nearer has come.
  if (member.view.size() >= limit_) return;
  std::vector<ConnectionId>& inView = inView_;
  inView.assign(member.view.begin(), member.view.end());
  std::ranges::sort(inView);
  // A separate buffer: `around` is usually `candidates_`, which `offer` still needs whole
  // afterwards.
  std::vector<Candidate>& candidates = unseen_;
  candidates.clear();
  std::ranges::copy_if(around, std::back_inserter(candidates), [&](const Candidate& candidate) {
    return !std::ranges::binary_search(inView, candidate.who);
  });
  // With a limit of 50, 47 in view and 10 candidates, the three nearest are sorted to the front
  // and begin.
  const size_t room = std::min(candidates.size(), limit_ - member.view.size());
  const auto end = candidates.begin() + static_cast<std::ptrdiff_t>(room);
  std::ranges::partial_sort(candidates, end, {}, &Candidate::distance2);
  for (auto next = candidates.begin(); next != end; ++next) begin(who, next->who, sightings);
}

void SceneGrid::offer(ConnectionId who, const std::vector<Candidate>& candidates,
                      Sightings& sightings) {
  const std::vector<ConnectionId>& watchers = members_.at(who).watchers;
  for (const Candidate& candidate : candidates) {
    const Member& other = members_.at(candidate.who);
    // The look at `watchers` keeps a viewer who sees the mover already from listing it twice.
    if (other.view.size() < limit_ && !has(watchers, candidate.who)) {
      begin(candidate.who, who, sightings);
    }
  }
}

// Both walk their list from its end, since a stop moves the last in the list into the place of
// the one that it takes out.
void SceneGrid::outOfSight(ConnectionId who, const Member& member, Sightings& sightings) {
  for (size_t i = member.watchers.size(); i-- > 0;) {
    const ConnectionId viewer = member.watchers[i];
    // The bound is that of `inKeeping`, not of sight: a watcher between one and two sights away
    // goes on seeing the mover.
    if (!inKeeping(members_.at(viewer), member)) stop(viewer, who, sightings);
  }
}

void SceneGrid::dropOutOfKeeping(ConnectionId who, Member& member, Sightings& sightings) {
  for (size_t i = member.view.size(); i-- > 0;) {
    const ConnectionId seen = member.view[i];
    if (!inKeeping(member, members_.at(seen))) stop(who, seen, sightings);
  }
}

void SceneGrid::begin(ConnectionId viewer, ConnectionId seen, Sightings& sightings) {
  Member& member = members_.at(viewer);
  member.view.push_back(seen);
  // Only the step that fills the view counts, so the caller must have made sure that there was
  // room.
  if (member.view.size() == limit_) --member.scene->withRoom;
  members_.at(seen).watchers.push_back(viewer);
  sightings.push_back({viewer, seen, true});
}

void SceneGrid::stop(ConnectionId viewer, ConnectionId seen, Sightings& sightings) {
  Member& member = members_.at(viewer);
  // Tested before the erase, while the size still tells whether the view was full.
  if (member.view.size() == limit_) ++member.scene->withRoom;
  erase(member.view, seen);
  erase(members_.at(seen).watchers, viewer);
  sightings.push_back({viewer, seen, false});
}

// A rectangle with its edges included, and the same from either side. Views can still be
// one-sided, since one of the two may be full.
bool SceneGrid::inSight(const Member& a, const Member& b) const {
  return std::abs(a.at.x - b.at.x) <= sight_.x && std::abs(a.at.y - b.at.y) <= sight_.y;
}

// With a sight of 100 across, one who came into view at 100 stays up to 200 and is dropped beyond
// it.
bool SceneGrid::inKeeping(const Member& a, const Member& b) const {
  return std::abs(a.at.x - b.at.x) <= keeping * sight_.x &&
         std::abs(a.at.y - b.at.y) <= keeping * sight_.y;
}

double SceneGrid::distance2(const Member& a, ConnectionId b) const {
  const Point& at = members_.at(b).at;
  const double dx = a.at.x - at.x, dy = a.at.y - at.y;
  return dx * dx + dy * dy;
}

}  // namespace zumel::server

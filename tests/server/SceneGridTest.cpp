#include "server/world/SceneGrid.h"

#include <gmock/gmock.h>

#include <random>
#include <set>

namespace zumel::server {
namespace {

using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;
using ::testing::UnorderedElementsAreArray;
using Sightings = SceneGrid::Sightings;

// What a client would draw if it had heard only these sightings: the grid's views, kept apart.
struct Clients {
  void hear(const Sightings& sightings) {
    for (const auto& [viewer, seen, begins] : sightings) {
      if (begins) {
        EXPECT_TRUE(sees[viewer].insert(seen).second) << viewer << " saw " << seen << " already";
      } else {
        EXPECT_EQ(sees[viewer].erase(seen), 1u) << viewer << " did not see " << seen;
      }
    }
  }
  std::map<ConnectionId, std::set<ConnectionId>> sees;
};

void expectConsistent(const SceneGrid& grid, Clients& clients, const std::vector<ConnectionId>& on,
                      size_t limit) {
  for (const ConnectionId who : on) {
    const auto& view = grid.view(who);
    EXPECT_THAT(view, UnorderedElementsAreArray(clients.sees[who]));
    EXPECT_EQ(view.size(), std::min(limit, on.size() - 1));
    for (const ConnectionId seen : view) {
      EXPECT_NE(seen, who);
      EXPECT_THAT(grid.watchers(seen), ::testing::Contains(who));
    }
  }
}

TEST(SceneGrid, OnASmallMapEveryoneSeesEveryoneAndOnlyThoseOfTheirOwnMap) {
  SceneGrid grid(3);
  Clients clients;
  clients.hear(grid.add(1, "a", "1", {0, 0}));
  clients.hear(grid.add(2, "b", "1", {5000, 0}));
  clients.hear(grid.add(3, "c", "2", {0, 0}));
  const Sightings fourth = grid.add(4, "d", "1", {9000, 0});
  // The newcomer hears first of whom it sees.
  ASSERT_EQ(fourth.size(), 4u);
  EXPECT_TRUE(fourth[0].viewer == 4 && fourth[1].viewer == 4);
  clients.hear(fourth);
  EXPECT_THAT(grid.view(1), UnorderedElementsAre(2, 4));
  EXPECT_THAT(grid.view(3), IsEmpty());
  EXPECT_THAT(grid.move(2, {1, 1}), IsEmpty());

  const Sightings gone = grid.remove(4);
  EXPECT_THAT(gone, UnorderedElementsAre(SceneGrid::Sighting{1, 4, false},
                                         SceneGrid::Sighting{2, 4, false}));
  clients.hear(gone);
  expectConsistent(grid, clients, {1, 2}, 3);
}

TEST(SceneGrid, InACrowdEachSeesItsNearestAsFarAsTheLimit) {
  SceneGrid grid(2, 10);
  Clients clients;
  // Along a line: 1 at 0, 2 at 10, 3 at 20, ... 6 at 50.
  std::vector<ConnectionId> on;
  for (ConnectionId who = 1; who <= 6; ++who) {
    clients.hear(grid.add(who, std::to_string(who), "1", {10.0 * (who - 1), 0}));
    on.push_back(who);
  }
  expectConsistent(grid, clients, on, 2);
  EXPECT_THAT(grid.view(6), UnorderedElementsAre(4, 5));

  // Moving finds the nearest anew, and the mover takes a farther one's place in the views of those
  // it comes near.
  clients.hear(grid.move(6, {1, 0}));
  EXPECT_THAT(grid.view(6), UnorderedElementsAre(1, 2));
  EXPECT_THAT(grid.view(1), UnorderedElementsAre(6, 2));
  expectConsistent(grid, clients, on, 2);

  // Those who saw one that leaves see another in its place.
  clients.hear(grid.remove(2));
  std::erase(on, 2);
  expectConsistent(grid, clients, on, 2);
  EXPECT_THAT(grid.view(1), UnorderedElementsAre(6, 3));
}

TEST(SceneGrid, ViewsStayFullNearAndAgreeingWithWhatWasSaidThroughAnyCrowd) {
  constexpr size_t limit = 5;
  SceneGrid grid(limit, 20);
  Clients clients;
  std::mt19937 random(7);
  std::uniform_real_distribution<double> x(0, 400), y(50, 118);
  std::map<ConnectionId, std::pair<std::string, SceneGrid::Point>> on;
  ConnectionId next = 1;
  const auto nearest = [&](ConnectionId who) {
    std::vector<std::pair<double, ConnectionId>> others;
    const auto& [scene, at] = on.at(who);
    for (const auto& [other, place] : on) {
      if (other == who || place.first != scene) continue;
      others.emplace_back(std::hypot(place.second.x - at.x, place.second.y - at.y), other);
    }
    std::ranges::sort(others);
    std::vector<ConnectionId> ids;
    for (size_t i = 0; i < std::min(limit, others.size()); ++i) ids.push_back(others[i].second);
    return ids;
  };
  for (int round = 0; round < 3000; ++round) {
    const unsigned what = random() % 10;
    if (on.size() < 3 || what == 0) {
      const ConnectionId who = next++;
      const std::string scene = random() % 4 ? "1" : "2";
      on[who] = {scene, {x(random), y(random)}};
      clients.hear(grid.add(who, std::to_string(who), scene, on[who].second));
    } else if (what == 1) {
      const ConnectionId who = std::next(on.begin(), random() % on.size())->first;
      clients.hear(grid.remove(who));
      clients.sees.erase(who);
      on.erase(who);
    } else {
      const ConnectionId who = std::next(on.begin(), random() % on.size())->first;
      on[who].second = {x(random), y(random)};
      clients.hear(grid.move(who, on[who].second));
      // The mover sees its nearest.
      EXPECT_THAT(grid.view(who), UnorderedElementsAreArray(nearest(who)));
    }
  }
  for (const auto& [who, place] : on) {
    const auto& view = grid.view(who);
    EXPECT_THAT(view, UnorderedElementsAreArray(clients.sees[who]));
    const auto sameMap = std::ranges::count_if(
        on, [&](const auto& other) { return other.second.first == place.first; });
    EXPECT_EQ(view.size(), std::min<size_t>(limit, sameMap - 1));
    for (const ConnectionId seen : view) {
      EXPECT_EQ(on.at(seen).first, place.first);
      EXPECT_THAT(grid.watchers(seen), ::testing::Contains(who));
    }
  }
}

}  // namespace
}  // namespace zumel::server

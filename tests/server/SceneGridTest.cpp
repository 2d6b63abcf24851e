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
  SceneGrid grid(3, {100, 100});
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

TEST(SceneGrid, InACrowdEachSeesThoseInSightAndKeepsThemUntilTheyGo) {
  SceneGrid grid(2, {100, 100}, 10);
  Clients clients;
  const auto place = [&](ConnectionId who, double x) {
    clients.hear(grid.contains(who) ? grid.move(who, {x, 0})
                                    : grid.add(who, std::to_string(who), "1", {x, 0}));
  };
  place(1, 0);
  place(2, 10);
  place(3, 20);
  place(4, 200);  // Out of everyone's sight: the map holds more than the limit now.
  EXPECT_THAT(grid.view(4), IsEmpty());
  EXPECT_THAT(grid.view(1), UnorderedElementsAre(2, 3));

  // Room goes to the nearest, and one who comes only a little nearer takes no one's place.
  place(4, 30);
  EXPECT_THAT(grid.view(4), UnorderedElementsAre(3, 2));
  EXPECT_THAT(grid.watchers(4), IsEmpty());

  // Far out of sight, out of view; the room that leaves is taken by the next to come near.
  place(1, 1000);
  EXPECT_THAT(grid.view(2), UnorderedElementsAre(3));
  EXPECT_THAT(grid.watchers(1), IsEmpty());
  place(4, 25);
  EXPECT_THAT(grid.watchers(4), UnorderedElementsAre(2, 3));

  // A full view stays as it is, however near a newcomer comes.
  place(5, 26);
  EXPECT_THAT(grid.view(5), UnorderedElementsAre(4, 3));
  EXPECT_THAT(grid.view(4), UnorderedElementsAre(3, 2));

  // The room that one who leaves makes goes to the next who comes near.
  clients.hear(grid.remove(3));
  EXPECT_THAT(grid.view(4), UnorderedElementsAre(2));
  place(5, 27);
  EXPECT_THAT(grid.view(4), UnorderedElementsAre(2, 5));
  for (const ConnectionId who : {1, 2, 4, 5}) {
    EXPECT_THAT(grid.view(who), UnorderedElementsAreArray(clients.sees[who]));
  }
}

TEST(SceneGrid, ViewsStayInSightAndAgreeWithWhatWasSaidThroughAnyCrowd) {
  constexpr size_t limit = 5;
  SceneGrid grid(limit, {150, 40}, 20);
  Clients clients;
  std::mt19937 random(7);
  std::uniform_real_distribution<double> x(0, 400), y(50, 118);
  std::map<ConnectionId, std::pair<std::string, SceneGrid::Point>> on;
  ConnectionId next = 1;
  const auto sameMap = [&](ConnectionId who) {
    return std::ranges::count_if(
        on, [&](const auto& other) { return other.second.first == on.at(who).first; });
  };
  // One who comes into sight is seen, and stays seen until twice as far.
  const auto inSight = [&](ConnectionId a, ConnectionId b, double times = 1) {
    const auto &at = on.at(a).second, &to = on.at(b).second;
    return std::abs(at.x - to.x) <= 150 * times && std::abs(at.y - to.y) <= 40 * times;
  };
  const auto inSightOf = [&](ConnectionId who) {
    return std::ranges::count_if(on, [&](const auto& other) {
      return other.first != who && other.second.first == on.at(who).first &&
             inSight(who, other.first);
    });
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
      // The mover's view is as full as its sight allows.
      if (static_cast<size_t>(sameMap(who)) > limit + 1) {
        EXPECT_GE(grid.view(who).size(), std::min<size_t>(limit, inSightOf(who)));
      }
    }
  }
  for (const auto& [who, place] : on) {
    const auto& view = grid.view(who);
    EXPECT_THAT(view, UnorderedElementsAreArray(clients.sees[who]));
    const bool everyone = static_cast<size_t>(sameMap(who)) <= limit + 1;
    if (everyone) {
      EXPECT_EQ(view.size(), static_cast<size_t>(sameMap(who) - 1));
    }
    EXPECT_LE(view.size(), limit);
    for (const ConnectionId seen : view) {
      EXPECT_EQ(on.at(seen).first, place.first);
      if (!everyone) {
        EXPECT_TRUE(inSight(who, seen, 2)) << who << " sees " << seen;
      }
      EXPECT_THAT(grid.watchers(seen), ::testing::Contains(who));
    }
  }
}

}  // namespace
}  // namespace zumel::server

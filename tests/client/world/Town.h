// A client that stands in the village, at (400, 150).
#pragma once

#include <gmock/gmock.h>

#include "client/world/WorldFeature.h"
#include "clients/TestClient.h"

namespace zumel::test {

// The id doubles as the level: character(7) is at level 7.
inline Value character(int id, double x = 600, double y = 120) {
  return Value::object(
      {{"id", id}, {"name", "路人"}, {"job", 3}, {"level", id}, {"x", x}, {"y", y}});
}

inline Value destination(const char* scene, double x, double y) {
  return Value::object({{"scene", scene}, {"x", x}, {"y", y}});
}

struct Town : testing::Test {
  // enterScene() returns once the town stands. The requests sent up to then are thrown away, so
  // that a test counts just those it causes itself.
  Town() {
    client.enterScene();
    client.takeRequests();
  }

  WorldFeature& world() { return client.world(); }
  Player& own() { return world().scene.avatar(); }

  ScriptedClient client;
};

}  // namespace zumel::test

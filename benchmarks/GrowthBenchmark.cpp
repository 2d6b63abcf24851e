// What one change of the record costs the open skill and constellation screens, which redraw their
// grids and stars from the templates on every push: points gained, a star lit.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "base/Log.h"
#include "clients/TestClient.h"

namespace zumel {
namespace {

test::ScriptedClient& openOn(const char* screen) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  static test::ScriptedClient client;
  static const bool entered = [] {
    const Value tracks = Value().set(1, 0).set(2, 0).set(3, 0).set(4, 0).set(5, 0);
    client.enterScene(Value::object({{"level", 20}, {"b_holywar", tracks}}));
    return true;
  }();
  (void)entered;
  client.core().screens.close("SkillPanel");
  client.core().screens.close("HolywarPanel");
  client.open(screen);
  return client;
}

void SkillPointsPush(benchmark::State& state) {
  const LogRedirect quiet([](std::string_view) {});
  test::ScriptedClient& client = openOn("SkillPanel");
  double points = 0;
  for ([[maybe_unused]] auto _ : state) client.push("skillMoney", ++points);
}
BENCHMARK(SkillPointsPush)->Unit(benchmark::kMicrosecond);

void StarLitPush(benchmark::State& state) {
  const LogRedirect quiet([](std::string_view) {});
  test::ScriptedClient& client = openOn("HolywarPanel");
  int level = 0;
  for ([[maybe_unused]] auto _ : state) client.push("b_holywar", 1, ++level % 50);
}
BENCHMARK(StarLitPush)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zumel

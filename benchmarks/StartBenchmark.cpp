// What the program does before its first picture: open the content, the window and the login
// screen, and draw it once; beside a bare SDL window with the same renderer that draws one black
// frame. Within one process, so that what the system does for a fresh one (loading libraries,
// first touches of memory) is not counted: time a real start for that, as ARCHITECTURE.md says.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "base/Clock.h"
#include "base/Log.h"
#include "client/shell/Game.h"
#include "clients/TestClient.h"
#include "data/BattleRes.h"
#include "data/Content.h"
#include "engine/Display.h"
#include "engine/Engine.h"
#include "net/Connection.h"

namespace zumel {
namespace {

void drivers() {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
}

void LoginScreen(benchmark::State& state) {
  drivers();
  const LogRedirect quiet([](std::string_view) {});
  for ([[maybe_unused]] auto _ : state) {
    // As the game starts: the resource index is read after the first frame.
    const Content content(defaultContentDir(), Content::Reading::allButIndex);
    Engine engine(content.files, "Zumel", Engine::designSize);
    const SystemClock clock;
    test::TestPlatform platform;
    const auto connection = makeTlsConnection();
    // Nothing listens there: the screen must not wait for a server.
    const Game game(
        {engine, content, clock, platform, *connection, Endpoint::parse("127.0.0.1:1")});
    engine.display().present(engine.stage());
  }
}
BENCHMARK(LoginScreen)->Unit(benchmark::kMillisecond);

// The share of the content that reads the resource index.
void ResourceIndex(benchmark::State& state) {
  const LogRedirect quiet([](std::string_view) {});
  const FileLookup files(defaultContentDir());
  for ([[maybe_unused]] auto _ : state) benchmark::DoNotOptimize(BattleRes(files));
}
BENCHMARK(ResourceIndex)->Unit(benchmark::kMillisecond);

void BareWindow(benchmark::State& state) {
  drivers();
  for ([[maybe_unused]] auto _ : state) {
    SDL_InitSubSystem(SDL_INIT_VIDEO);
    SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          960, 640, SDL_WINDOW_RESIZABLE);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
}
BENCHMARK(BareWindow)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zumel

// What the window costs to draw a whole frame of the town and of a fight with SDL's software
// renderer, beside a bare SDL loop that makes the same calls for the same quads. The ratio of the
// two is the price of the scene graph's walk, the writing down of the frame and its comparison.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "base/Log.h"
#include "base/Random.h"
#include "battle/BattleEmu.h"
#include "clients/Fighter.h"
#include "clients/TestClient.h"
#include "engine/Display.h"
#include "engine/Engine.h"
#include "support/Fixtures.h"

namespace zumel {
namespace {

enum class Scene { Town, Fight };

// A client standing in the scene to be drawn. The town is ready as soon as the scene is entered; a
// fight also needs its battle data delivered as a server message, its start and a wait of 2 before
// there is something to draw.
struct Stage {
  explicit Stage(Scene scene) {
    client.enterScene();
    if (scene == Scene::Town) return;
    Random random(1);
    const Value data = battle::BattleEmu(test::sampleContent(), random)
                           .getBattleFieldData(7, {.charList = {"1"}, .enemyList = "1"},
                                               [this](const Id&) { return &client.player(); })
                           .value();
    client.receive("onPrepareEnterBattle", data);
    if (!fighter.begin()) throw std::runtime_error("the fight does not begin");
    client.wait(2);
  }

  Display& display() { return client.engine().display(); }

  // Members are built in this order and destroyed in reverse: the log is silenced before the
  // client exists and until it is gone, and the fighter is built on a finished client.
  const LogRedirect quiet{[](std::string_view) {}};
  test::ScriptedClient client;
  test::Fighter fighter{client};
};

void present(benchmark::State& state, Scene scene) {
  // The drivers must be named before Stage starts SDL, which reads these variables when it
  // initialises. With the dummy ones no screen or sound device is needed.
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  Stage stage(scene);
  for ([[maybe_unused]] auto _ : state) {
    // Nothing in the scene moves between rounds, so each one is invalidated first to make present
    // draw the whole frame again.
    stage.display().invalidate();
    stage.display().present(stage.client.stage());
  }
  state.counters["quads"] = static_cast<double>(stage.display().shownFrame().commands.size());
}

// The same calls as the window makes, straight from a list of plain quads.
void bareSdl(benchmark::State& state, Scene scene) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  Stage stage(scene);
  // One ordinary present fills shownFrame, whose commands are then copied into plain quads. The
  // timed loop so repeats the calls of a real frame without walking the scene.
  stage.display().invalidate();
  stage.display().present(stage.client.stage());
  SDL_Renderer* renderer = stage.display().renderer().get();
  // Holds values already in SDL's own types, so that no conversion is timed. The texture pointer
  // owns nothing: the stage has to outlive the quads.
  struct Quad {
    SDL_Texture* texture;
    SDL_Rect clip, from, to;
    double angle;
    SDL_RendererFlip flip;
    SDL_Color color;
    SDL_BlendMode blend;
    std::vector<SDL_Vertex> fan;
  };
  std::vector<Quad> quads;
  for (const DrawCommand& c : stage.display().shownFrame().commands) {
    Quad& quad = quads.emplace_back(Quad{c.texture.get(),
                                         {c.clip.x, c.clip.y, c.clip.w, c.clip.h},
                                         {c.from.x, c.from.y, c.from.w, c.from.h},
                                         {c.to.x, c.to.y, c.to.w, c.to.h},
                                         c.angle,
                                         static_cast<SDL_RendererFlip>(c.flip),
                                         {c.r, c.g, c.b, c.a},
                                         c.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND,
                                         {}});
    // Each vertex carries the quad's colour beside its position and texture coordinates, because
    // the fan branch below sets no colour on the texture.
    for (const auto& v : c.fan) quad.fan.push_back({{v.x, v.y}, quad.color, {v.u, v.v}});
    // A null texture is how the loop recognises a plain fill.
    if (c.kind == DrawCommand::Kind::Fill) quad.texture = nullptr;
  }
  for ([[maybe_unused]] auto _ : state) {
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    for (Quad& quad : quads) {
      SDL_RenderSetClipRect(renderer, &quad.clip);
      if (!quad.texture) {
        SDL_SetRenderDrawColor(renderer, quad.color.r, quad.color.g, quad.color.b, quad.color.a);
        SDL_RenderFillRect(renderer, &quad.to);
      } else if (!quad.fan.empty()) {
        // With no index list SDL takes the vertices in order, three to a triangle.
        SDL_RenderGeometry(renderer, quad.texture, quad.fan.data(),
                           static_cast<int>(quad.fan.size()), nullptr, 0);
      } else {
        // Colour, alpha and blending are state of the texture, not of the copy. Quads may share a
        // texture, so they are set anew before each copy, or one quad would be drawn with the
        // settings of another.
        SDL_SetTextureColorMod(quad.texture, quad.color.r, quad.color.g, quad.color.b);
        SDL_SetTextureAlphaMod(quad.texture, quad.color.a);
        SDL_SetTextureBlendMode(quad.texture, quad.blend);
        // The null centre makes SDL turn the quad about the middle of its target rectangle.
        SDL_RenderCopyEx(renderer, quad.texture, &quad.from, &quad.to, quad.angle, nullptr,
                         quad.flip);
      }
    }
    SDL_RenderPresent(renderer);
  }
  state.counters["quads"] = static_cast<double>(quads.size());
}

// The two versions run in pairs on the same scene, so that their times can be divided; the quads
// counter shows whether both drew the same number.
BENCHMARK_CAPTURE(present, Town, Scene::Town)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(bareSdl, Town, Scene::Town)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(present, Fight, Scene::Fight)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(bareSdl, Fight, Scene::Fight)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zumel

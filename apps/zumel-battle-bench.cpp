/*
 * Opens a window on a single battle against a chosen row of enemies, with no server. The shared
 * window options and the bench's own go on one CLI::App, and the rest is built inside the
 * callback, which runs after parsing, so it sees the final values and its exceptions become a
 * printed line.
 */
#include "ClientOptions.h"
#include "Program.h"
#include "base/Clock.h"
#include "base/Log.h"
#include "client/bench/BattleBench.h"
#include "client/shell/DesktopPlatform.h"
#include "data/Content.h"
#include "engine/Engine.h"

int main(int argc, char** argv) {
  using namespace zumel;
  CLI::App app("One battle of Zumel, with no server.", "zumel-battle-bench");
  ClientOptions options(app);
  std::string enemies = "test";
  app.add_option("--enemies", enemies, "The row of EnemyList to fight, such as 4 for the ogre's")
      ->capture_default_str();
  return runProgram(app, argc, argv, [&] {
    const LogFile log(defaultStateDir() / "battle-bench.log", options.verbose);
    const Size window = options.windowSize();
    const Content content(options.content);
    Engine engine(content.files, "Zumel battle bench", window);
    const SystemClock clock;
    DesktopPlatform platform(defaultConfigDir());

    // Built last from the objects above, and so destroyed before them.
    const BattleBench bench(engine, content, clock, platform, enemies);
    engine.run();
  });
}

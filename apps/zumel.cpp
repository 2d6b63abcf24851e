#include "ClientOptions.h"
#include "Program.h"
#include "base/Clock.h"
#include "client/shell/DesktopPlatform.h"
#include "client/shell/Game.h"
#include "data/Content.h"
#include "engine/Engine.h"

int main(int argc, char** argv) {
  using namespace zumel;
  std::string server = Endpoint().text();

  CLI::App app("Zumel, an online action role-playing game.", "zumel");
  app.add_option("--server", server, "The server")->type_name("HOST:PORT")->capture_default_str();
  ClientOptions options(app);
  return runProgram(app, argc, argv, [&] {
    const Endpoint endpoint = Endpoint::parse(server);
    const Size window = options.windowSize();
    const Content content(options.content);
    Engine engine(content.files, "Zumel", window);
    const SystemClock clock;
    DesktopPlatform platform(defaultConfigDir());
    const auto connection = makeTcpConnection();

    const Game game({engine, content, clock, platform, *connection, endpoint});
    engine.run();
  });
}

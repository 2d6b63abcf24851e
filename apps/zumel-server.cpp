#include "Program.h"
#include "base/Clock.h"
#include "base/Log.h"
#include "data/Content.h"
#include "server/Server.h"

int main(int argc, char** argv) {
  using namespace zumel;
  std::string listen = Endpoint().text();
  std::filesystem::path data = defaultDataDir();
  std::filesystem::path contentDir = defaultContentDir();

  CLI::App app("A server for Zumel, with stand-in rules.", "zumel-server");
  app.add_option("--listen", listen, "Port 0 picks one")
      ->type_name("HOST:PORT")
      ->capture_default_str();
  app.add_option("--data", data, "Where players are stored")->type_name("DIR");
  app.add_option("--content", contentDir, "The built content")->type_name("DIR");
  return runProgram(app, argc, argv, [&] {
    const Endpoint endpoint = Endpoint::parse(listen);
    const Content content(contentDir);
    const SystemClock clock;
    server::Server server({endpoint, data}, content, clock);
    server.run([&] { cclog("listening on {}", server.endpoint().text()); });
  });
}

/*
 * Runs the game server, or changes an account's game master mark and ends without serving. The
 * options are read into locals of main, and the callback given to runProgram turns them into
 * Server::Options, which both ways of running share. Whatever throws in there is reported by
 * runProgram as one line and a failing exit code.
 */
#include <sys/resource.h>

#include <iostream>

#include "Program.h"
#include "base/Clock.h"
#include "base/Log.h"
#include "data/Content.h"
#include "net/Certificate.h"
#include "server/Server.h"
#include "server/world/PlayerStore.h"

namespace {

// Each connection is a descriptor, and the usual soft limit of 1024 is well below what is allowed.
void allowManyFiles() {
  rlimit files{};
  // A failure of either call is passed over, and the process goes on with the limit it has.
  if (getrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur < files.rlim_max) {
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);
  }
}

// The environment variable wins, even when it is set but empty. Otherwise the file's first line is
// used without its newline, or the whole text if it has none. With neither source the password is
// empty.
std::string databasePassword() {
  if (const char* password = std::getenv("ZUMEL_DB_PASSWORD")) return password;
  const auto file = zumel::readFile(zumel::defaultConfigDir() / "database-password");
  return file ? file->substr(0, file->find('\n')) : "";
}

}  // namespace

int main(int argc, char** argv) {
  using namespace zumel;
  std::string listen = Endpoint().text();
  std::filesystem::path data = defaultDataDir();
  std::filesystem::path contentDir = defaultContentDir();
  server::ConnectionLimits limits;
  std::string database, grant, revoke;

  CLI::App app("A server for Zumel, with stand-in rules.", "zumel-server");
  app.add_option("--listen", listen, "Port 0 picks one")
      ->type_name("HOST:PORT")
      ->capture_default_str();
  app.add_option("--data", data, "Where players are stored")->type_name("DIR");
  app.add_option("--content", contentDir, "The built content")->type_name("DIR");
  app.add_option("--max-connections", limits.connections, "In all")->capture_default_str();
  app.add_option("--max-per-address", limits.perAddress, "From one IP address")
      ->capture_default_str();
  app.add_option("--database", database,
                 "Store players on a MariaDB, with the password from $ZUMEL_DB_PASSWORD or the "
                 "file database-password in the settings")
      ->type_name("mariadb://USER@HOST:PORT/NAME");
  app.add_option("--grant-game-master", grant, "Mark an account as a game master's, and end")
      ->type_name("ACCOUNT");
  app.add_option("--revoke-game-master", revoke, "Take the mark away, and end")
      ->type_name("ACCOUNT");
  // Taken from a default Options, so that the help and the server agree on the value without
  // repeating it here.
  double bossHitPoints = server::Server::Options{}.bossHitPoints;
  app.add_option("--boss-hit-points", bossHitPoints,
                 "Of each day's world boss, which all players share; fewer let a test kill it")
      ->check(CLI::PositiveNumber)
      ->capture_default_str();
  bool verbose = false;
  app.add_flag("--verbose", verbose, "Show the whole log, which is kept in the data's folder");
  return runProgram(app, argc, argv, [&] {
    const LogFile log(data / "server.log", verbose);
    // Parsed before any storage is opened, so a malformed address ends the program early, even
    // when only a mark is to be changed.
    const Endpoint endpoint = Endpoint::parse(listen);
    std::optional<server::MariaDbUrl> mariaDb;
    if (!database.empty()) {
      mariaDb = server::MariaDbUrl::parse(database);
      // Set after parsing, so this password replaces whatever the URL's parsing left there.
      mariaDb->password = databasePassword();
    }
    server::Server::Options options{endpoint, data, server::HashCost::Interactive, limits, mariaDb};
    options.bossHitPoints = bossHitPoints;
    // Needs the storage but neither the content nor a listening socket. If both options are given,
    // the grant is carried out and the revoke is not looked at.
    if (!grant.empty() || !revoke.empty()) {
      server::PlayerStore store(server::openStorage(options));
      const std::string& account = grant.empty() ? revoke : grant;
      if (!store.setGameMaster(account, !grant.empty()))
        throw std::runtime_error("there is no account " + account);
      fmt::print("{} is {} a game master\n", account, grant.empty() ? "no longer" : "now");
      return;
    }
    const Content content(contentDir);
    const SystemClock clock;
    // Raised before the server exists, so that the higher limit holds from its first connection.
    allowManyFiles();
    server::Server server(options, content, clock);
    server.run([&] {
      // The answers that a script waits for, so they go to the console whatever the log does. The
      // certificate is what a client may be given to trust.
      for (const std::string& line : {"certificate " + Certificate::file(data).string(),
                                      "listening on " + server.endpoint().text()}) {
        logLine(line);
        // With --verbose the log already shows the line, so printing it again would double it. The
        // flush of endl lets a script reading a pipe see it at once.
        if (!verbose) std::cout << line << std::endl;
      }
    });
  });
}

// The game server: its host, and on it the modules, among them the stand-in's rules.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "net/Connection.h"
#include "server/host/ConnectionLimits.h"
#include "server/host/MariaDbUrl.h"
#include "server/standin/PasswordHash.h"

namespace zumel {
class Clock;
class Content;
}  // namespace zumel

namespace zumel::server {

class Storage;
class World;

class Server {
 public:
  struct Options {
    Endpoint listen;
    std::filesystem::path data;
    HashCost hashCost = HashCost::Interactive;
    ConnectionLimits limits = {};
    // Players are stored there if it is given, and otherwise in SQLite in `data`.
    std::optional<MariaDbUrl> database;
    // Whether a new store gets the characters that fill the ladder and the boards for a server's
    // first players.
    bool restingCharacters = true;
    // The world boss's hit points, which all players share.
    double bossHitPoints = 1'000'000;
  };

  // Throws StartupError, and std::logic_error when a declared request has no responder.
  Server(const Options& options, const Content& content, const Clock& clock);
  // Stores the players who are still online.
  ~Server();

  Endpoint endpoint() const;
  World& world() const;

  // Calls `ready`, then serves until SIGINT or SIGTERM.
  void run(const std::function<void()>& ready);
  // For a caller with a loop of its own. With a wait, blocks that long at most for something to do.
  void poll(std::chrono::milliseconds wait = {});

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

// The requests of net/rpc/ that none of these responders answers, in no particular order.
std::vector<std::string_view> unansweredRequests(const std::vector<std::string>& responders);

// Where the options say that players are stored. Throws StartupError.
std::unique_ptr<Storage> openStorage(const Server::Options& options);

}  // namespace zumel::server

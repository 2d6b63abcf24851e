// A game master's tools: a script run on the server for the game master's own player, a module
// made anew while the server runs, and messages to everyone nearby or to one player. Whether a
// player is a game master is for the caller to know (see GmRpc).
#pragma once

#include <optional>
#include <source_location>

#include "server/debug/GmScript.h"
#include "server/world/World.h"

namespace zumel::server {

class Debug {
 public:
  explicit Debug(World& world);

  // Answers "onDebug" with what the script gives, or why it gave nothing. Throws what the script
  // raises while it runs, inside the caller's transaction.
  void debug(Player& player, const std::optional<std::string>& script);
  // The same on the world's side, for the player of the connection, whose union the script also
  // knows as `union`. Nothing happens for a connection without a player.
  void debugWorld(ConnectionId connection, const std::optional<std::string>& script);

  // Throws for a module that does not exist or cannot be made anew.
  void reload(const std::string& module);
  // With the game master's id first.
  void broadcast(const Player& gm, const std::string& message, const Value::List& values);
  void sendTo(const Player& gm, const std::string& message, const Id& target,
              const Value::List& values);

  // Trace lines for developers. `pt` tells the module, the function and the line that it is called
  // from: a module by its source's path, as in "src.server.debug.Debug". `pt2` writes the current
  // stack: where the game master's script that runs is, then the server's frames, innermost first.
  void pt(std::source_location where = std::source_location::current()) const;
  void pt2() const;

  GmScript::Limits limits;

 private:
  GmScript::Env environment(Player& player);
  void run(Player& player, const std::optional<std::string>& script, const GmScript::Env& env);

  World& world_;
  const GmScript* running_ = nullptr;  // For the traces.
};

}  // namespace zumel::server

#include "server/debug/Debug.h"

#include <algorithm>
#include <iterator>
#include <source_location>

#include "base/StackTrace.h"
#include "battle/ai/dsl/DSLValue.h"
#include "net/rpc/Debug.h"
#include "server/host/ServerLog.h"
#include "server/standin/SceneRules.h"
#include "server/union/Union.h"
#include "server/union/UnionManager.h"

namespace zumel::server {
namespace {

// A field, or a container's slot: the last key of a path of one or two.
void setAt(Player& player, const Value& value, const Value::List& keys) {
  if (keys.size() == 1) return player.set(keys[0].text(), value);
  if (keys.size() == 2) return player.set(keys[0].text(), keys[1].text(), value);
  throw battle::DSLError("give a field, or a container and a slot");
}

// The module of a source file: its path below the project's folder, with dots for slashes and
// without its extension, as "src.server.debug.Debug". A path outside the project stays as it is.
std::string moduleOf(std::string_view path) {
  constexpr std::string_view self = "src/server/debug/Debug.cpp";
  const std::string_view here = std::source_location::current().file_name();
  const std::string_view root =
      here.ends_with(self) ? here.substr(0, here.size() - self.size()) : std::string_view();
  if (root.empty() || !path.starts_with(root)) return std::string(path);
  path.remove_prefix(root.size());
  if (const size_t dot = path.rfind('.'); dot != std::string_view::npos) path = path.substr(0, dot);
  std::string name(path);
  std::ranges::replace(name, '/', '.');
  return name;
}

std::string textAt(const Value::List& arguments, size_t index) {
  if (index >= arguments.size() || !arguments[index].isText())
    throw battle::DSLError("a name is wanted there");
  return arguments[index].text();
}

}  // namespace

Debug::Debug(World& world) : world_(world) {}

void Debug::debug(Player& player, const std::optional<std::string>& script) {
  run(player, script, environment(player));
}

void Debug::debugWorld(ConnectionId connection, const std::optional<std::string>& script) {
  Player* player = world_.getPlayerByCID(connection);
  if (!player) return;
  GmScript::Env env = environment(*player);
  const Value* found = world_.host.modules.get<UnionManager>().getUnion(Union::uidOf(*player));
  env.names["union"] = {found ? *found : Value(), {}};
  run(*player, script, env);
}

void Debug::run(Player& player, const std::optional<std::string>& script,
                const GmScript::Env& env) {
  if (!script) return player.send(RPC::onDebug, "script empty");
  std::optional<GmScript> compiled;
  try {
    compiled.emplace(*script);
  } catch (const GmScript::CompileError& error) {
    Log::warn("gm script does not compile:", error.what());
    return player.send(RPC::onDebug, "script error");
  }
  running_ = &*compiled;
  struct Ended {
    const GmScript*& running;
    ~Ended() { running = nullptr; }
  } ended{running_};
  const Value::List results = compiled->run(env, limits);
  // A first result of nothing is no result, whatever follows it.
  if (results.empty() || results[0].isNull())
    return player.send(RPC::onDebug, "script execute successfully");
  // The answer holds the first result and, when there is one, the second.
  world_.post(player.connection(),
              results.size() > 1 ? RPC::onDebug(results[0], results[1]) : RPC::onDebug(results[0]));
}

void Debug::reload(const std::string& module) {
  world_.host.modules.reload(module);
  Log::info("reloaded", module);
}

void Debug::broadcast(const Player& gm, const std::string& message, const Value::List& values) {
  Value::List sent{message, gm.id()};
  sent.insert(sent.end(), values.begin(), values.end());
  world_.host.modules.get<SceneRules>().broadcast(gm, sent);
}

void Debug::sendTo(const Player& gm, const std::string& message, const Id& target,
                   const Value::List& values) {
  const Player* to = world_.getPlayerById(target);
  if (!to) return;
  Value::List sent{message, gm.id()};
  sent.insert(sent.end(), values.begin(), values.end());
  world_.post(to->connection(), sent);
}

void Debug::pt(std::source_location where) const {
  logPrint("TACEBACK1:", moduleOf(where.file_name()), where.function_name(),
           static_cast<double>(where.line()));
}

// The game master's script, where one runs, innermost first, and then the server's own frames.
void Debug::pt2() const {
  std::vector<std::string> frames = running_ ? running_->traceback() : std::vector<std::string>{};
  std::ranges::move(stackTrace(), std::back_inserter(frames));
  std::string trace = "stack traceback:";
  for (const std::string& frame : frames) trace += "\n\t" + frame;
  logPrint(trace);
}

GmScript::Env Debug::environment(Player& player) {
  const auto rest = [](const Value::List& arguments, size_t from) {
    return Value::List(arguments.begin() + std::min(from, arguments.size()), arguments.end());
  };
  GmScript::Env env;
  env.names["player"] = {Value::object({{"id", player.id()},
                                        {"name", player.record().get("name")},
                                        {"level", player.record().level()},
                                        {"data", player.record().data()}}),
                         {{"set",
                           [&player, rest](const Value::List& arguments) {
                             if (arguments.empty()) throw battle::DSLError("set what?");
                             setAt(player, arguments[0], rest(arguments, 1));
                             return Value();
                           }},
                          {"get", [&player](const Value::List& arguments) {
                             if (arguments.size() == 1)
                               return player.record().get(arguments[0].text());
                             if (arguments.size() == 2)
                               return player.record().get(arguments[0].text(), arguments[1].text());
                             throw battle::DSLError("give a field, or a container and a slot");
                           }}}};
  env.names["serverTime"] = {static_cast<double>(world_.host.clock.seconds()), {}};
  env.names["online"] = {static_cast<double>(world_.players().size()), {}};

  env.functions["reload"] = [this](const Value::List& arguments) {
    reload(textAt(arguments, 0));
    return Value();
  };
  env.functions["broadcast"] = [this, &player, rest](const Value::List& arguments) {
    broadcast(player, textAt(arguments, 0), rest(arguments, 1));
    return Value();
  };
  env.functions["sendTo"] = [this, &player, rest](const Value::List& arguments) {
    if (arguments.size() < 2) throw battle::DSLError("sendTo(message, player id, ...)");
    sendTo(player, textAt(arguments, 0), arguments[1].text(), rest(arguments, 2));
    return Value();
  };
  // Called from a script, the caller is the script's own statement.
  env.functions["pt"] = [this](const Value::List&) {
    logPrint("TACEBACK1:", "gmScript", "main",
             static_cast<double>(running_ ? running_->statement() : 0));
    return Value();
  };
  env.functions["pt2"] = [this](const Value::List&) {
    pt2();
    return Value();
  };
  return env;
}

}  // namespace zumel::server

// Hands each request to its responder, in a coroutine of its own, and replies with the request's
// name, a result code and the responder's results.
#pragma once

#include <map>
#include <optional>

#include "server/host/Clients.h"
#include "server/host/RepeatLog.h"
#include "server/host/Task.h"
#include "server/host/Timer.h"

namespace zumel::server {

enum class ResultCode {
  RequestSuccess = 1,
  RequestError,  // The responder threw.
  NoResponser,
  FrequentRequest,  // Sooner after the last accepted one than its interval.
  TimeoutRequest,   // The last one is still in progress.
};

class Player;  // Of the world above; the service only hands it on.

// Who sent a request: its connection, and the connection's player once it has one.
struct Caller {
  ConnectionId connection = 0;
  Player* player = nullptr;
};

class PacketService {
 public:
  using Responser = std::function<Task(Caller from, Value::List arguments)>;
  using FindPlayer = std::function<Player*(ConnectionId)>;

  PacketService(Clients& clients, const Clock& clock);

  void registerResponser(std::string name, Responser responser, Milliseconds interval = 0);
  // How a connection's player is found for its responders; until this is set, none has one.
  void findPlayersBy(FindPlayer find) { findPlayer_ = std::move(find); }

  void handleRequest(ConnectionId from, std::string_view bytes);
  // Continues a request whose responder is waiting.
  void resumeRequest(ConnectionId from, const std::string& name, Value::List values);

  std::vector<std::string> requestNames() const;
  size_t connectionCount() const { return packets_.size(); }

 private:
  struct Responder {
    Responser responser;
    Milliseconds interval = 0;
  };
  struct Packet {
    Milliseconds timestamp = 0;
    std::optional<Task> handler;
  };

  // The first run and a resumption word their errors differently.
  void advance(ConnectionId from, const std::string& name, Packet& packet, Value::List values,
               bool resumed);
  void reply(ConnectionId to, const std::string& name, ResultCode code, Value::List results = {});

  Clients& clients_;
  const Clock& clock_;
  FindPlayer findPlayer_;
  std::map<std::string, Responder> responders_;
  std::map<ConnectionId, std::map<std::string, Packet>> packets_;
  RepeatLog log_{clock_};
  Subscription onReceived_, onClosed_;
};

}  // namespace zumel::server

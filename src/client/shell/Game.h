// The client: it owns what lasts for the process, and one session for as long as a login does.
#pragma once

#include <memory>

#include "base/Random.h"
#include "client/core/BattleLayer.h"
#include "client/core/Host.h"
#include "client/core/Layers.h"
#include "client/core/MessageService.h"
#include "client/core/NetService.h"
#include "client/core/Timer.h"
#include "client/shell/ServerTrust.h"

namespace zumel {

class GameStart;
class Session;

class Game {
 public:
  struct Environment {
    Engine& engine;
    const Content& content;
    const Clock& clock;
    Platform& platform;
    Connection& connection;
    Endpoint server;
    // The fingerprint of the server's certificate, if it was given beforehand.
    std::string trusted = {};
  };

  // Builds the stage and starts to connect. Running the engine does the rest.
  explicit Game(const Environment& environment);
  ~Game();

  const Host& host() const { return host_; }
  // Null until the scene has been entered.
  Session* session() const { return session_.get(); }

  void logout();

 private:
  template <class... Args>
  void handle(const Message<Args...>& message, auto handler);
  void onEnterScene(const Value::Map& record, double serverTime);
  void onDisconnect();
  void connect();

  Endpoint server_;
  ServerTrust trust_;
  Random random_;
  Layers layers_;
  BattleLayer battleLayer_{layers_};
  NetService net_;
  Timer timer_;
  MessageService messages_;
  Host host_;
  NodeRef<GameStart> login_;
  std::unique_ptr<Session> session_;
  std::vector<Subscription> subscriptions_;
};

}  // namespace zumel

#include "client/shell/Game.h"

#include "base/Clock.h"
#include "base/Log.h"
#include "client/core/Platform.h"
#include "client/shell/LosePanel.h"
#include "client/shell/Session.h"
#include "engine/Engine.h"
#include "engine/Scheduler.h"

namespace zumel {

void Game::handle(std::string_view message, auto handler) {
  subscriptions_.push_back(net_.handle(message, checked(std::function(std::move(handler)))));
}

Game::Game(const Environment& environment)
    : server_(environment.server),
      random_(environment.clock.seconds()),
      layers_(environment.engine),
      net_(environment.connection),
      timer_(environment.engine.scheduler()),
      messages_(layers_.pop()),
      host_{environment.engine,
            environment.content,
            environment.clock,
            random_,
            environment.platform,
            layers_,
            net_,
            timer_,
            messages_} {
  Engine& engine = host_.engine;
  logPrint("scale", engine.frameSize().width / Engine::designSize.width,
           engine.frameSize().height / Engine::designSize.height);

  handle("onMessage", [this](const Id& id) { messages_.onMessage(id); });
  handle("onEnterScene",
         [this](const Value::Map& record, double serverTime) { onEnterScene(record, serverTime); });

  subscriptions_.push_back(net_.disconnected.connect([this] { onDisconnect(); }));
  subscriptions_.push_back(engine.logoutKey.connect([this] { logout(); }));
  if (host_.platform.kind() == Platform::Kind::Android) {
    subscriptions_.push_back(engine.backKey.connect([&engine] {
      logPrint("Game.onEvent");
      engine.end();
    }));
  }
  subscriptions_.push_back(
      engine.scheduler().every(0, [&connection = environment.connection] { connection.poll(); }));
  net_.connect(server_);
}

Game::~Game() {
  logPrint("Game.exit");
  session_.reset();
}

void Game::logout() {
  net_.connect(server_);
  session_.reset();
  layers_.clear();
}

void Game::onEnterScene(const Value::Map& record, double serverTime) {
  logPrint("SceneService.onEnterScene", serverTime);
  session_.reset();
  session_ = std::make_unique<Session>(host_, record, serverTime);
}

void Game::onDisconnect() {
  if (layers_.alert().children().empty()) layers_.alert().add<LosePanel>();
}

}  // namespace zumel

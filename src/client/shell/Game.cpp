#include "client/shell/Game.h"

#include "base/Clock.h"
#include "base/Log.h"
#include "client/core/Platform.h"
#include "client/shell/GameStart.h"
#include "client/shell/LosePanel.h"
#include "client/shell/Session.h"
#include "engine/Engine.h"
#include "engine/Scheduler.h"
#include "net/rpc/Account.h"
#include "net/rpc/Debug.h"
#include "net/rpc/Guide.h"
#include "net/rpc/Quest.h"

namespace zumel {

template <class... Args>
void Game::handle(const Message<Args...>& message, auto handler) {
  subscriptions_.push_back(net_.handle(message.name, checkedHandler(message, std::move(handler))));
}

Game::Game(const Environment& environment)
    : server_(environment.server),
      trust_(environment.platform, environment.trusted),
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
            battleLayer_,
            net_,
            timer_,
            messages_} {
  Engine& engine = host_.engine;
  logPrint("scale", engine.frameSize().width / Engine::designSize.width,
           engine.frameSize().height / Engine::designSize.height);

  handle(RPC::onMessage, [this](const Id& id) {
    messages_.onMessage(id);
    if (id == GameStart::busyMessage && login_) login_->tryAgainLater();
  });
  handle(RPC::onCreate, [this] {
    if (login_) login_->onCreate();
  });
  handle(RPC::onEnterScene,
         [this](const Value::Map& record, double serverTime) { onEnterScene(record, serverTime); });

  // The answers of the server's test login, of a game master's script and of a finished tutorial
  // step, which this client learns otherwise or never asks for.
  for (const std::string_view name :
       {RPC::onCreatePlayer.name, RPC::onPlayerData.name, RPC::onRefreshQuest.name,
        RPC::onDebug.name, RPC::onFinishGuide.name})
    net_.ignore(name);

  subscriptions_.push_back(net_.disconnected.connect([this] { onDisconnect(); }));
  subscriptions_.push_back(
      net_.reached.connect([this] { trust_.reached(server_, net_.fingerprint()); }));
  subscriptions_.push_back(net_.refused.connect([this](const std::string& fingerprint) {
    const std::string why = trust_.refuse(server_, fingerprint);
    if (login_) login_->refuse(why);
  }));
  subscriptions_.push_back(engine.logoutKey.connect([this] { logout(); }));
  if (host_.platform.kind() == Platform::Kind::Android) {
    subscriptions_.push_back(engine.backKey.connect([&engine] {
      logPrint("Game.onEvent");
      engine.end();
    }));
  }
  subscriptions_.push_back(
      engine.scheduler().every(0, [&connection = environment.connection] { connection.poll(); }));
  login_ = layers_.login().add<GameStart>(host_);
  connect();
}

Game::~Game() {
  logPrint("Game.exit");
  session_.reset();
}

void Game::connect() { net_.connect(server_, trust_.expected(server_)); }

void Game::logout() {
  connect();
  session_.reset();
  layers_.clear();
  host_.engine.letGoOfUnseen();
  login_ = layers_.login().add<GameStart>(host_);
}

void Game::onEnterScene(const Value::Map& record, double serverTime) {
  logPrint("SceneService.onEnterScene", serverTime);
  if (Platform& platform = host_.platform; platform.ios()) {
    const PlayerRecord player(record);
    platform.setAccount();
    platform.setAccountName(player.text("name"));
    platform.setGameServer(player.text("area"));
    platform.setLevel(player.level());
  }

  const bool newCharacter = login_ && login_->creating();
  login_.remove();
  session_.reset();
  session_ = std::make_unique<Session>(host_, record, serverTime, newCharacter);
}

void Game::onDisconnect() {
  // The server lets a connection that has not logged in wait only so long. Nothing is lost before
  // the login, so the login screen connects again rather than end the game.
  if (!session_ && login_ && !login_->creating()) return connect();
  if (!layers_.alert().children().empty()) return;
  // The player may have turned away from the window, and the console is where a server's end shows.
  logNotice("lost the connection to the server at " + server_.text());
  layers_.alert().add<LosePanel>();
}

}  // namespace zumel

// The whole client under a driver, on a platform of the test's own.
#pragma once

#include <map>

#include "client/core/Core.h"
#include "client/core/Platform.h"
#include "client/shell/Game.h"
#include "harness/Driver.h"

namespace zumel {
class ChatFeature;
class GuildFeature;
class WorldFeature;
}  // namespace zumel

namespace zumel::test {

// Remembers everything in memory.
struct TestPlatform final : Platform {
  Kind kind() const override { return chosenKind; }
  std::string userDefault(const std::string& key) const override { return defaults[key].text(); }
  void setUserDefault(const std::string& key, const std::string& value) override {
    defaults.set(key, value);
  }
  std::optional<std::string> secret(const std::string& key) override {
    return secrets.has(key) ? std::optional(secrets[key].text()) : std::nullopt;
  }
  void setSecret(const std::string& key, const std::string& value) override {
    secrets.set(key, value);
  }

  void setAccount() override { hooks.push("setAccount"); }
  void setAccountName(const std::string& name) override { hooks.push("setAccountName " + name); }
  void setGameServer(const std::string& area) override { hooks.push("setGameServer " + area); }
  void setLevel(int level) override { hooks.push("setLevel " + std::to_string(level)); }

  Kind chosenKind = Kind::Desktop;
  Value defaults, secrets, hooks;
};

struct ClientOptions {
  Size window = Engine::designSize;
  TestPlatform platform;
  // The fingerprint of a certificate given beforehand; "" trusts the server on first use. Left
  // out, a client of the real server trusts the server's own.
  std::optional<std::string> trusted;
};

class TestClient : public Driver {
 public:
  TestClient(std::unique_ptr<Connection> connection, const Endpoint& server, ClientOptions options);

  TestPlatform& platform() { return platform_; }
  Game& game() { return game_; }
  // Throws before the scene has been entered.
  Core& core();
  const PlayerRecord& player() { return core().player; }

  WorldFeature& world();
  ChatFeature& chat();
  GuildFeature& guilds();

  // Until the scene has been entered and nothing is being loaded. Throws if that does not happen.
  void waitForTown();
  // On the login screen, by touch. Does not wait for the answer.
  void logIn(std::string_view account, std::string_view password);

  void loseConnection();

  // Waits for the panel to have popped in.
  void open(std::string_view screen, const Value& argument = {});
  // What the screens that show one particular thing are opened on, in the sample content.
  static const Value& sampleArguments();

 protected:
  Connection& connection() const { return *connection_; }

 private:
  Session& session();

  TestPlatform platform_;
  std::unique_ptr<Connection> connection_;
  Game game_;
};

// A client whose server is the test itself.
class ScriptedClient : public TestClient {
 public:
  explicit ScriptedClient(ClientOptions options = {});

  void receive(std::string_view name, const auto&... arguments) {
    deliver(Value::array({name, Value(arguments)...}));
  }
  void deliver(const Value& message);
  void push(std::string_view field, const Value& value) { receive("onDataChange", field, value); }
  void push(std::string_view container, const Key& slot, const Value& value) {
    receive("onDataChange", Value::array({container, slot.id()}), value);
  }

  // The record is that of a new swordsman, but for the fields given. So that nothing prompts or
  // points, he has done the tutorial and knows the skills of his level.
  void beginSceneEntry(const Value& fields = {});
  // The same, and waits until the town stands.
  void enterScene(const Value& fields = {});

  // The requests since the last call, each as described: ["equipOn", "3"].
  std::vector<std::string> takeRequests();
  const std::vector<Frame>& frames() const;
};

}  // namespace zumel::test

/*
 * Runs the whole client inside a test, over a connection that stores what is sent and passes on
 * what the test delivers. Entering the scene builds a player's record, lets the client take a
 * step, and sends the record as the server would. The accessors for the features go through
 * session(), which throws until there is one. Requests pile up in the connection until
 * takeRequests() empties it.
 */
#include "clients/TestClient.h"

#include <utility>

#include "base/Amf3.h"
#include "client/shell/Session.h"
#include "data/Content.h"
#include "rules/LearnSkillLogic.h"
#include "support/Fixtures.h"

namespace zumel::test {
namespace {

struct ScriptedConnection final : Connection {
  void connect(const Endpoint&, const std::string&) override { connecting = true; }
  void send(const Frame& frame) override { sent.push_back(frame); }
  void close() override { connecting = false; }
  void poll() override {
    // connect() just raises the flag, and the next poll() reports it. The flag falls before the
    // callback runs, so one connect() is reported once, and a connect() made inside the callback
    // is kept for the poll after.
    if (std::exchange(connecting, false)) onConnected();
  }

  bool connecting = false;
  std::vector<Frame> sent;
};

Value tutorialDone() {
  Value progress;
  for (const Row* step : sampleContent().templates.getTemplate("Guide")) {
    progress.set(step->text("type"), Value().set("index", 99));
  }
  return progress;
}

// Needs the job and the level in `fields`. At level 4 a skill learnt at 4 is included, at its own
// level 1, and one learnt at 5 is not.
Value skillsDue(const Value& fields) {
  const PlayerRecord player(fields);
  Value skills = Value::object();
  for (const SkillSlot& slot :
       LearnSkillLogic(sampleContent().templates, player).getSkillList(fields["job"])) {
    if (slot.learnLevel > player.level()) continue;
    skills.set(slot.skillId, Value::object({{"id", slot.skillId}, {"level", 1}}));
  }
  return skills;
}

}  // namespace

TestClient::TestClient(std::unique_ptr<Connection> connection, const Endpoint& server,
                       ClientOptions options)
    : Driver(options.window),
      platform_(std::move(options.platform)),
      connection_(std::move(connection)),
      game_({engine(), sampleContent(), clock(), platform_, *connection_, server,
             options.trusted.value_or("")}) {}

Session& TestClient::session() {
  if (!game_.session()) throw std::logic_error("the client has not entered the scene");
  return *game_.session();
}

Core& TestClient::core() { return session().core(); }

WorldFeature& TestClient::world() { return session().world(); }
ChatFeature& TestClient::chat() { return session().chat(); }
GuildFeature& TestClient::guilds() { return session().guilds(); }

void TestClient::waitForTown() {
  // The session has to exist before it can be asked whether it is loading.
  if (!waitUntil([this] { return game_.session() && !game_.session()->isLoading(); })) {
    throw std::runtime_error("the town does not come");
  }
}

void TestClient::logIn(std::string_view account, std::string_view password) {
  // The account's field above the password's, as the login screen lays them out.
  const Point accountField = engine().winSize().center() - Point{0, 15};
  tap(accountField);
  type(account);
  // Y grows upward, so this is 63 below the account's field. type() names no field, hence a tap
  // ahead of each.
  tap(accountField - Point{0, 63});
  type(password);
  tapImage("res/ui/create/start01.png");
}

void TestClient::loseConnection() {
  // The scripted connection's close() tells nobody, so the loss is reported by hand.
  connection_->close();
  connection_->onDisconnected();
}

const Value& TestClient::sampleArguments() {
  static const Value arguments = Value::object({{"DungeonPanel", "1"},
                                                {"ExchangePanel", "3"},
                                                {"DungeonSeriesPanel", "1"},
                                                {"NpcPanel", "101"},
                                                {"PetInfoPanel", "1"},
                                                {"StoryPanel", "10"}});
  return arguments;
}

void TestClient::open(std::string_view screen, const Value& argument) {
  core().screens.open(screen, argument);
  wait(0.4);
}

ScriptedClient::ScriptedClient(ClientOptions options)
    : TestClient(std::make_unique<ScriptedConnection>(), {}, std::move(options)) {}

void ScriptedClient::deliver(const Value& message) {
  // Goes through the wire format, so that the client decodes it as it would a server's message.
  connection().onMessage(amf3::encode(message));
}

void ScriptedClient::enterScene(const Value& fields) {
  beginSceneEntry(fields);
  waitForTown();
}

void ScriptedClient::beginSceneEntry(const Value& fields) {
  Value record = Value::object({{"id", "1"},
                                {"name", "阿岚"},
                                {"job", 1},
                                {"level", 1},
                                {"b_guide", tutorialDone()},
                                {"sevenReward", 1},
                                {"diamond", clock().seconds()},  // Just claimed: nothing shines.
                                {"scene", "1"},
                                {"x", 400},
                                {"y", 100}});
  for (const auto& [field, value] : fields.map()) record.set(field, value);
  // Worked out after the given fields are laid over the defaults, so that a level of 10 brings the
  // skills due at 10 and not those due at 1. A `b_skill` that was given is kept.
  if (!record.has("b_skill")) record.set("b_skill", skillsDue(record));
  step();
  receive("onEnterScene", record, clock().seconds());
}

std::vector<std::string> ScriptedClient::takeRequests() {
  std::vector<std::string> requests;
  for (const Frame& frame :
       std::exchange(static_cast<ScriptedConnection&>(connection()).sent, {})) {
    requests.push_back(amf3::decode(frame.payload).value().describe());
  }
  return requests;
}

// Unlike takeRequests() this leaves the frames in place; the reference is to the live list, which
// changes with the next request.
const std::vector<Frame>& ScriptedClient::frames() const {
  return static_cast<ScriptedConnection&>(connection()).sent;
}

}  // namespace zumel::test

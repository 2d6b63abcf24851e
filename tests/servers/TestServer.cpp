/*
 * Runs the server inside the test's process and drives it together with its clients from one
 * thread, so waiting in a WireClient means polling both sides in turns. Incoming messages gather
 * in inbox_, from which awaitReply() takes the reply with the request's name and hands over the
 * rest. A client of a server in another process has a null server_: it polls only its own
 * connection, and record() and arrange() throw.
 */
#include "servers/TestServer.h"

#include "server/host/PacketService.h"

#include <chrono>
#include <thread>
#include <utility>

#include "base/Amf3.h"
#include "base/FileLookup.h"
#include "net/Certificate.h"
#include "net/rpc/Account.h"
#include "server/standin/NewRecord.h"
#include "server/standin/PasswordHash.h"
#include "server/world/PlayerStore.h"

namespace zumel::test {

std::string backendName(const testing::TestParamInfo<Backend>& info) {
  return info.param == Backend::Sqlite ? "Sqlite" : "MariaDb";
}

bool available(Backend backend) {
  return backend == Backend::Sqlite || ScratchMariaDb::available();
}

void storeCharacters(const server::Server::Options& options, int count) {
  server::PlayerStore store(server::openStorage(options));
  // Hashed once, as all the accounts have the same password.
  const std::string hash = server::hashPassword("pw", server::HashCost::Minimal);
  store.atomically([&] {
    for (int i = 0; i < count; ++i) {
      const std::string name = "p" + std::to_string(i);
      const auto account = store.add(name, hash);
      store.save(server::newRecord().set("id", account.id).set("name", name).set("job", 1), {});
    }
  });
}

TestServer::TestServer(Backend backend, Tuning tuning) : tuning_(std::move(tuning)) {
  // Made once and before the first start, so that a restart finds the same database.
  if (backend == Backend::MariaDb) mariaDb_.emplace();
  restart();
}

void TestServer::restart() {
  // The old server must let go of the data before the tuning or the new server opens it. The clock
  // is not reset, so virtual time goes on across a restart.
  server_.reset();
  server::Server::Options options{{"127.0.0.1", "0"}, dataDir(), server::HashCost::Minimal};
  if (mariaDb_) options.database = mariaDb_->url();
  options.restingCharacters = false;  // Tests count the characters that they make.
  if (tuning_) tuning_(options);
  server_.emplace(options, sampleContent(), clock_);
}

std::string TestServer::fingerprint() const {
  return fingerprintOfPem(readFile(Certificate::file(dataDir())).value_or(""));
}

void TestServer::arrange(const Id& playerId, const std::function<void(server::Player&)>& change) {
  server::Player* player = world().getPlayerById(playerId);
  if (!player) throw std::logic_error("no such player is online");
  world().transact([&] { change(*player); });
}

WireClient::WireClient(TestServer& server)
    : WireClient(&server, server.endpoint(), server.fingerprint()) {}

WireClient::WireClient(const Endpoint& endpoint, const std::string& fingerprint)
    : WireClient(nullptr, endpoint, fingerprint) {}

// The callbacks hold `this`, so the client must stay where it was built. They are set before
// connect(), so that no event is missed, and the constructor returns only once connected.
WireClient::WireClient(TestServer* server, const Endpoint& endpoint, const std::string& fingerprint)
    : server_(server) {
  connection_->onConnected = [this] { connected_ = true; };
  connection_->onDisconnected = [this] { connected_ = false; };
  connection_->onMessage = [this](std::string_view payload) {
    const Value& message = inbox_.emplace_back(amf3::decode(payload).value());
    // Remembers the player whichever request led into the scene; record() and arrange() look the
    // player up by this id.
    if (message.at(0) == "onEnterScene") playerId_ = message.at(1)["id"].text();
  };
  connection_->connect(endpoint, fingerprint);
  pumpUntil([this] { return connected_; });
}

WireClient::WireClient(TestServer& server, const std::string& name, int job) : WireClient(server) {
  call(RPC::login, name, "secret");
  // call() has waited for the reply to the login, and a scene entered before that reply has
  // already set playerId_. Still empty, it means that the account has no character yet.
  if (playerId_.empty()) call(RPC::create, name, job);
  if (playerId_.empty()) throw std::runtime_error(name + " could not enter the scene");
}

Value::List WireClient::exchange(const RequestName& request, Value::List arguments) {
  post(request, std::move(arguments));
  return awaitReply(request);
}

void WireClient::post(const RequestName& request, Value::List arguments) {
  // On the wire the name is the first element: creating "ann" with job 1 sends the request's name,
  // "ann", 1.
  arguments.emplace(arguments.begin(), request.name);
  connection_->send({request.channel, amf3::encode(arguments)});
}

void WireClient::pumpAWhile() {
  // A hundred rounds with a pause of 100 microseconds take at least 10 milliseconds of real time.
  for (int i = 0; i < 100; ++i) {
    if (server_) server_->poll();
    connection_->poll();
    std::this_thread::sleep_for(std::chrono::microseconds(100));
  }
}

Value::List WireClient::awaitReply(const RequestName& request) {
  // Polling adds to the inbox and may invalidate iterators, so each round searches afresh. Nothing
  // polls between the last search and the erase.
  auto reply = inbox_.end();
  pumpUntil([&] {
    reply =
        std::ranges::find(inbox_, Value(request.name), [](auto& message) { return message.at(0); });
    return reply != inbox_.end();
  });
  resultCode_ = reply->at(1).integer();
  inbox_.erase(reply);
  // Everything else in the inbox goes to the caller, even a reply to another posted request that
  // is already there. With overlapping requests, look for it in this list before waiting for it.
  return std::exchange(inbox_, {});
}

// The reply to a request that nobody serves comes after all that was sent before it.
Value::List WireClient::takeMessages() { return call(RPC::testFunction); }

const PlayerRecord& WireClient::record() const {
  const server::Player* player = server().world().getPlayerById(playerId_);
  if (!player) throw std::logic_error("this client is not in the scene");
  return player->record();
}

void WireClient::arrange(const std::function<void(server::Player&)>& change) {
  server().arrange(playerId_, change);
  // Fetches and drops the messages that the change caused, so that the next call() does not return
  // them among its own.
  takeMessages();
}

void WireClient::pumpUntil(const std::function<bool()>& condition) {
  // Real time, not the server's virtual clock, which would not run out while the test waits here.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline)
      throw std::runtime_error("the server is silent");
    if (server_) server_->poll();
    connection_->poll();
    std::this_thread::yield();
  }
}

TestServer& WireClient::server() const {
  if (!server_) throw std::logic_error("the server runs in another process");
  return *server_;
}

bool WireClient::refused(const Value::List& messages) const {
  // Both must hold: a refusal that comes with a message to the player does not count.
  return messages.empty() && resultCode_ == static_cast<int>(server::ResultCode::RequestError);
}

}  // namespace zumel::test

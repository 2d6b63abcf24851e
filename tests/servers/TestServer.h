// The real server on loopback, with a scratch data folder and a virtual clock, served by the test's
// own thread; and a bare client to speak to it, which trusts the server's certificate.
#pragma once

#include <gtest/gtest.h>

#include "base/Clock.h"
#include "net/Request.h"
#include "rules/PlayerRecord.h"
#include "server/Server.h"
#include "server/world/World.h"
#include "servers/ScratchMariaDb.h"
#include "support/Fixtures.h"

namespace zumel::test {

// Where a test server stores its players.
enum class Backend { Sqlite, MariaDb };
std::string backendName(const testing::TestParamInfo<Backend>& info);
bool available(Backend backend);
// For a test that skips a backend which cannot be had, and must be built all the same.
inline Backend availableOr(Backend backend) {
  return available(backend) ? backend : Backend::Sqlite;
}

// Stores characters p0, p1 ... of accounts of those names, with the password "pw", as an older
// server would have left them: the server lets few new accounts come from one address. For the
// tuning of a server that is not restarted, since the accounts exist on the second start.
void storeCharacters(const server::Server::Options& options, int count);

class TestServer {
 public:
  using Tuning = std::function<void(server::Server::Options&)>;

  // The options are changed by `tuning` before the start.
  explicit TestServer(Backend backend = Backend::Sqlite, Tuning tuning = {});
  explicit TestServer(Tuning tuning) : TestServer(Backend::Sqlite, std::move(tuning)) {}

  // On the same data.
  void restart();
  void poll() { server_->poll(); }

  Endpoint endpoint() const { return server_->endpoint(); }
  server::World& world() const { return server_->world(); }
  ManualClock& clock() { return clock_; }
  const std::filesystem::path& dataDir() const { return data_.path(); }
  // Only for Backend::MariaDb.
  const ScratchMariaDb& mariaDb() const { return *mariaDb_; }
  // Of the certificate that the server made in its data folder.
  std::string fingerprint() const;

  // Changes a player who is online from behind, as a rule would.
  void arrange(const Id& playerId, const std::function<void(server::Player&)>& change);

 private:
  Tuning tuning_;
  TempDir data_;
  std::optional<ScratchMariaDb> mariaDb_;
  ManualClock clock_;
  std::optional<server::Server> server_;
};

class WireClient {
 public:
  explicit WireClient(TestServer& server);
  // To a server in another process, which this client does not serve.
  WireClient(const Endpoint& endpoint, const std::string& fingerprint);
  // Logs in, creating a character of that name if the account has none.
  WireClient(TestServer& server, const std::string& name, int job = 1);

  // Waits for the request's result code. Gives the messages that came before it.
  Value::List call(const RequestName& request, const auto&... arguments) {
    return exchange(request, {Value(arguments)...});
  }
  Value::List exchange(const RequestName& request, Value::List arguments);
  // The two halves of an exchange, for requests that overlap.
  void post(const RequestName& request, Value::List arguments);
  Value::List awaitReply(const RequestName& request);
  // Serves both sides a few times, for what should not happen.
  void pumpAWhile();
  // Of the last request.
  int resultCode() const { return resultCode_; }
  // Turned down without a word, as a request that no honest client sends.
  bool refused(const Value::List& messages) const;

  // The messages that have come meanwhile.
  Value::List takeMessages();
  // The server's own record of this client's player. Throws for a server in another process.
  const PlayerRecord& record() const;
  void arrange(const std::function<void(server::Player&)>& change);

  Connection& connection() const { return *connection_; }
  // Throws for a server in another process.
  TestServer& server() const;
  bool connected() const { return connected_; }
  // Serves both sides until the condition holds. Throws after some real seconds.
  void pumpUntil(const std::function<bool()>& condition);

 private:
  WireClient(TestServer* server, const Endpoint& endpoint, const std::string& fingerprint);

  TestServer* server_;
  std::unique_ptr<Connection> connection_ = makeTlsConnection();
  bool connected_ = false;
  Value::List inbox_;
  int resultCode_ = 0;
  Id playerId_;
};

// What a refusal looks like on the wire: EXPECT_EQ(client.call(...), refusal("10")).
inline Value::List refusal(const char* messageId) {
  return {Value::array({"onMessage", messageId})};
}

}  // namespace zumel::test

#include <gmock/gmock.h>

#include "net/rpc/Account.h"
#include "server/host/PacketService.h"
#include "servers/TestServer.h"

namespace zumel::server {
namespace {

using test::refusal;
using test::WireClient;
using testing::ElementsAre;
using testing::IsEmpty;

MATCHER_P(IsMessage, name, "") { return arg.at(0) == name; }

// Logins read and write the storage, so they run on each kind of it.
struct Login : testing::TestWithParam<test::Backend> {
  void SetUp() override {
    if (!available(GetParam())) GTEST_SKIP() << "this machine has no MariaDB server";
  }

  // Waits until the clock has passed `seconds`, then gives the login's messages.
  Value::List loginAfter(WireClient& client, double seconds, const std::string& account,
                         const std::string& password) {
    client.post(RPC::login, {account, password});
    if (seconds > 0) {
      client.pumpAWhile();
      server.clock().advance(seconds - 0.001);
      client.pumpAWhile();
      EXPECT_THAT(client.takeMessages(), IsEmpty()) << "answered before " << seconds << " s";
      server.clock().advance(0.001);
    }
    return client.awaitReply(RPC::login);
  }

  test::TestServer server{test::availableOr(GetParam())};
};
INSTANTIATE_TEST_SUITE_P(, Login, testing::Values(test::Backend::Sqlite, test::Backend::MariaDb),
                         test::backendName);

TEST_P(Login, SimultaneousFirstLoginsOfOneAccountLetOneIn) {
  std::vector<std::unique_ptr<WireClient>> clients;
  for (int i = 0; i < 6; ++i) clients.push_back(std::make_unique<WireClient>(server));
  for (auto& client : clients) client->post(RPC::login, {"twin", "right"});

  std::vector<Value::List> answers;
  for (auto& client : clients) answers.push_back(client->awaitReply(RPC::login));
  EXPECT_EQ(std::ranges::count(answers, Value::List{Value::array({"onCreate"})}), 1);
  EXPECT_EQ(std::ranges::count(answers, refusal("2")), 5);
}

// More than one address may have checked at once: those over it are told that the server is busy,
// rather than nothing at all.
TEST_P(Login, EachOfTenSimultaneousLoginsOfOneAccountIsAnswered) {
  WireClient first(server);
  first.call(RPC::login, "ten", "right");
  first.call(RPC::create, "ten", 1);
  first.connection().close();

  std::vector<std::unique_ptr<WireClient>> clients;
  for (int i = 0; i < 10; ++i) clients.push_back(std::make_unique<WireClient>(server));
  for (auto& client : clients) client->post(RPC::login, {"ten", "right"});
  int entered = 0;
  for (auto& client : clients) {
    const Value::List answer = client->awaitReply(RPC::login);
    if (std::ranges::any_of(answer,
                            [](const Value& message) { return message.at(0) == "onEnterScene"; })) {
      ++entered;
    } else {
      EXPECT_THAT(answer, testing::AnyOf(refusal("2"), refusal("9")));
    }
  }
  EXPECT_EQ(entered, 1);
}

TEST_P(Login, RepeatedFailuresWaitLongerButNeverLockTheOwnerOut) {
  WireClient owner(server), guesser(server);
  ASSERT_THAT(owner.call(RPC::login, "ann", "right"), ElementsAre(IsMessage("onCreate")));
  owner.connection().close();

  // Three failures are free; then each waits twice as long, up to four seconds.
  for (const double wait : {0.0, 0.0, 0.0, 0.5, 1.0, 2.0, 4.0, 4.0}) {
    EXPECT_EQ(loginAfter(guesser, wait, "ann", "guess"), refusal("1")) << wait;
  }
  WireClient again(server);
  EXPECT_THAT(loginAfter(again, 4.0, "ann", "right"), ElementsAre(IsMessage("onCreate")));

  // Success forgets the account's failures, and a quiet spell does too.
  WireClient later(server);
  EXPECT_EQ(loginAfter(later, 0, "ann", "guess"), refusal("1"));
}

TEST_P(Login, OneAddressGuessingAcrossAccountsIsSlowedToo) {
  for (int account = 0; account < 5; ++account) {
    WireClient(server).call(RPC::login, "victim" + std::to_string(account), "right");
  }
  WireClient other(server);
  // Three failures for each account, so that only the address's own count can make them wait.
  for (int round = 0; round < 10; ++round) {
    EXPECT_EQ(loginAfter(other, 0, "victim" + std::to_string(round % 5), "guess"), refusal("1"));
  }
  EXPECT_EQ(loginAfter(other, 0.5, "victim0", "guess"), refusal("1"));
  EXPECT_EQ(loginAfter(other, 1.0, "victim1", "guess"), refusal("1"));
}

TEST_P(Login, AccountsAreRegisteredInBulkOnlySlowly) {
  int accounts = 0;
  for (const double wait : {0.0, 0.0, 0.0, 0.0, 0.0, 2.0, 4.0}) {
    WireClient client(server);
    EXPECT_THAT(loginAfter(client, wait, "new" + std::to_string(++accounts), "pw"),
                ElementsAre(IsMessage("onCreate")))
        << accounts;
  }
}

TEST_P(Login, APasswordLongerThanAnyoneTypesIsRefusedAtOnce) {
  WireClient client(server);
  EXPECT_THAT(client.call(RPC::login, "long", std::string(129, 'x')), IsEmpty());
  EXPECT_EQ(client.resultCode(), static_cast<int>(ResultCode::RequestError));
  EXPECT_THAT(client.call(RPC::login, "long", std::string(128, 'x')),
              ElementsAre(IsMessage("onCreate")));
}

}  // namespace
}  // namespace zumel::server

// The client trusts a server's certificate on first use or as it was given, and refuses another.
#include <gmock/gmock.h>

#include "client/shell/ServerTrust.h"
#include "net/Certificate.h"
#include "net/rpc/Account.h"
#include "players/Gamer.h"

namespace zumel {
namespace {

// Whether an account of that name is still to be made.
bool isNew(test::TestServer& server, const std::string& account) {
  test::WireClient client(server);
  return client.call(RPC::login, account, "whatever") == Value::List{Value::array({"onCreate"})};
}

TEST(ServerTrust, TheCertificateSeenFirstIsKeptForThatServerAndAnotherThereIsRefused) {
  std::optional<test::TestServer> server(std::in_place);
  const Endpoint address = server->endpoint();
  const std::string setting = ServerTrust::settingOf(address);
  test::ClientOptions nextRun;
  {
    test::Gamer gamer(*server, {.trusted = ""});
    EXPECT_EQ(gamer.platform().userDefault(setting), server->fingerprint());
    gamer.logInAgain("ann");  // Over a new connection, which expects that certificate now.
    nextRun.platform = gamer.platform();
  }

  // Another server at the same address, with a certificate of its own.
  server.reset();
  test::TestServer impostor([&](server::Server::Options& options) { options.listen = address; });
  nextRun.trusted = "";
  test::Gamer gamer(impostor, nextRun);
  EXPECT_TRUE(gamer.waitUntil([&] { return gamer.shows("证书与上次不同"); }));
  EXPECT_TRUE(gamer.shows(setting)) << "it says which line of the settings to remove";
  EXPECT_NE(gamer.platform().userDefault(setting), impostor.fingerprint());

  gamer.logIn("ann", "secret");
  gamer.wait(1);
  EXPECT_TRUE(isNew(impostor, "ann")) << "the password did not go to the impostor";
}

TEST(ServerTrust, AGivenCertificateIsTheOnlyOneTaken) {
  for (const bool same : {true, false}) {
    test::TestServer server;
    const std::string given =
        same ? server.fingerprint() : fingerprintOfPem(Certificate::make().pem);
    test::Gamer gamer(server, {.trusted = given});
    EXPECT_EQ(gamer.game().host().net.connected(), same);
    EXPECT_EQ(gamer.shows("不是 --trust 给出的那一份"), !same);
    EXPECT_TRUE(gamer.platform().defaults.isNull()) << "a given certificate is not remembered";
  }
}

}  // namespace
}  // namespace zumel

#include <gmock/gmock.h>
#include <sodium.h>

#include "client/shell/Hotfix.h"
#include "clients/TestClient.h"

namespace zumel {
namespace {

struct Signer {
  Signer() { crypto_sign_keypair(publicKey.data(), secretKey.data()); }

  static std::string hex(const auto& bytes) { return fmt::format("{:02x}", fmt::join(bytes, "")); }
  std::string sign(const std::string& text) const {
    std::array<unsigned char, crypto_sign_BYTES> signature{};
    crypto_sign_detached(signature.data(), nullptr,
                         reinterpret_cast<const unsigned char*>(text.data()), text.size(),
                         secretKey.data());
    return hex(signature);
  }

  std::array<unsigned char, crypto_sign_PUBLICKEYBYTES> publicKey{};
  std::array<unsigned char, crypto_sign_SECRETKEYBYTES> secretKey{};
};

TEST(Hotfix, RunsOnlyWhatTheOperatorHasSignedAndTheClientUnderstands) {
  test::ScriptedClient client;
  client.enterScene();
  int runs = 0;
  client.core().scripts.define("Test:run", [&](auto&) { return Value(++runs); });
  const Signer owner, stranger;
  const std::string patch = "Test:run()";
  const std::string halfKnown = "Test:run();Test:other()";
  const auto signedBy = [](const Signer& signer, const std::string& text, int version) {
    return signer.sign(Hotfix::signedPart(text, std::to_string(version)));
  };

  client.receive("FIX", patch, signedBy(owner, patch, 1), 1);  // No key is set yet.
  client.platform().setUserDefault("operatorKey", Signer::hex(owner.publicKey));
  client.receive("FIX", patch);
  client.receive("FIX", patch, owner.sign(patch));
  client.receive("FIX", patch, signedBy(stranger, patch, 1), 1);
  client.receive("FIX", patch + " ", signedBy(owner, patch, 1), 1);
  client.receive("FIX", patch, signedBy(owner, patch, 1), 2);
  client.receive("FIX", patch, signedBy(owner, patch, 1), "1");
  client.receive("FIX", halfKnown, signedBy(owner, halfKnown, 1), 1);
  EXPECT_EQ(runs, 0);

  client.receive("FIX", patch, signedBy(owner, patch, 1), 1);
  EXPECT_EQ(runs, 1);
}

TEST(Hotfix, RunsEachVersionOnceHoweverOftenItComes) {
  test::ScriptedClient client;
  client.enterScene();
  int runs = 0;
  client.core().scripts.define("Test:run", [&](auto&) { return Value(++runs); });
  const Signer owner;
  client.platform().setUserDefault("operatorKey", Signer::hex(owner.publicKey));
  const std::string patch = "Test:run()";
  for (const int version : {7, 7, 8, 7, 8, 9}) {
    client.receive("FIX", patch, owner.sign(Hotfix::signedPart(patch, std::to_string(version))),
                   version);
  }
  EXPECT_EQ(runs, 3);
}

}  // namespace
}  // namespace zumel

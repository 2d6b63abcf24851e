#include <gmock/gmock.h>
#include <sodium.h>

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

  client.receive("FIX", patch, owner.sign(patch));  // No key is set yet.
  client.platform().setUserDefault("operatorKey", Signer::hex(owner.publicKey));
  client.receive("FIX", patch);
  client.receive("FIX", patch, stranger.sign(patch));
  client.receive("FIX", patch + " ", owner.sign(patch));
  client.receive("FIX", halfKnown, owner.sign(halfKnown));
  EXPECT_EQ(runs, 0);

  client.receive("FIX", patch, owner.sign(patch));
  EXPECT_EQ(runs, 1);
}

}  // namespace
}  // namespace zumel

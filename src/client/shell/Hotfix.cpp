/*
 * Puts each pushed patch through three checks before it runs: the signature over version and text,
 * whether that version has run, and whether the script calls something unknown. Failing one drops
 * the patch with a line in the log.
 */
#include "client/shell/Hotfix.h"

#include <sodium.h>

#include "base/Log.h"
#include "client/core/Platform.h"
#include "net/rpc/Account.h"

namespace zumel {
namespace {

// The length is compared first because a shorter string would leave bytes unset: a key of 32 bytes
// takes exactly 64 digits. An empty key therefore fails here.
bool readHex(std::string_view hex, std::span<unsigned char> bytes) {
  return hex.size() == 2 * bytes.size() &&
         sodium_hex2bin(bytes.data(), bytes.size(), hex.data(), hex.size(), nullptr, nullptr,
                        nullptr) == 0;
}

bool isSigned(std::string_view text, std::string_view signatureHex, std::string_view keyHex) {
  unsigned char signature[crypto_sign_BYTES];
  unsigned char key[crypto_sign_PUBLICKEYBYTES];
  return sodium_init() >= 0 && readHex(signatureHex, signature) && readHex(keyHex, key) &&
         crypto_sign_verify_detached(signature, reinterpret_cast<const unsigned char*>(text.data()),
                                     text.size(), key) == 0;
}

}  // namespace

Hotfix::Hotfix(Core& core) : Module(core) {
  handle(RPC::FIX, [this](const std::string& text, const Value& signature, const Value& version) {
    onFix(text, signature.text(), version);
  });
}

std::string Hotfix::signedPart(const std::string& text, const std::string& version) {
  // The line break keeps version and text apart: version 1 with "2" gives "1\n2", and version 12
  // with no text gives "12\n".
  return version + '\n' + text;
}

void Hotfix::onFix(const std::string& text, const std::string& signature, const Value& version) {
  const std::string number = version.isNumber() ? version.text() : std::string();
  if (number.empty() ||
      !isSigned(signedPart(text, number), signature, core().platform.userDefault("operatorKey"))) {
    return logPrint("Hotfix: dropped a patch that the operator has not signed");
  }
  // A patch that was sent once can be sent again by whoever saw it.
  if (run_.contains(number)) {
    return logPrint("Hotfix: dropped patch", number, "which has run already");
  }
  if (const auto unknown = core().scripts.findUnknownCall(text)) {
    return logPrint("Hotfix: dropped a patch that calls the unknown", *unknown);
  }
  // Noted before the script starts, so a version counts as run however its script ends.
  run_.insert(number);
  core().scripts.exec(text, {player()});
}

}  // namespace zumel

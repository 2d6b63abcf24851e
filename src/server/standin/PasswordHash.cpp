/*
 * Hashes and checks passwords with libsodium, whose hash string carries its own salt and cost
 * settings, so a check needs nothing but the password and that string.
 */
#include "server/standin/PasswordHash.h"

#include <sodium.h>

#include <stdexcept>

namespace zumel::server {

std::string hashPassword(const std::string& password, HashCost cost) {
  const bool cheap = cost == HashCost::Minimal;
  char hash[crypto_pwhash_STRBYTES];
  if (sodium_init() < 0 ||
      crypto_pwhash_str(hash, password.data(), password.size(),
                        cheap ? crypto_pwhash_OPSLIMIT_MIN : crypto_pwhash_OPSLIMIT_INTERACTIVE,
                        cheap ? crypto_pwhash_MEMLIMIT_MIN : crypto_pwhash_MEMLIMIT_INTERACTIVE)) {
    throw std::runtime_error("cannot hash a password");
  }
  return hash;
}

bool verifyPassword(const std::string& password, const std::string& hash) {
  // A library that fails to start counts as a mismatch here, not an exception.
  return sodium_init() >= 0 &&
         crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

}  // namespace zumel::server

// The certificate by which a server proves itself over TLS, and the fingerprint by which a client
// knows it again. No authority vouches for it: a client trusts the certificate that it was given,
// or else the one that the server showed the first time.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace zumel {

struct Certificate {
  std::string pem;
  // The private key, which never leaves the server.
  std::string keyPem;

  // A new key and a certificate that it signs itself.
  static Certificate make();
  // The one kept in the folder, or a new one that is kept there from now on. Throws StartupError
  // for files that are damaged, or when one of the two is missing: a new certificate would make
  // every client refuse the server, so that is left to the operator.
  static Certificate inFolder(const std::filesystem::path& folder);
  // The file that a client may be given.
  static std::filesystem::path file(const std::filesystem::path& folder);
};

// The SHA-256 of a certificate as "AB:CD:…", as `openssl x509 -fingerprint -sha256` prints it.
std::string fingerprintOfDer(std::string_view der);
// Of the first certificate in PEM text; "" if there is none.
std::string fingerprintOfPem(std::string_view pem);

}  // namespace zumel

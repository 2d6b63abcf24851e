/*
 * Builds a self-signed certificate with OpenSSL, stores it and its key as two PEM files in a
 * folder, and computes fingerprints. On a first start, inFolder() finds neither file, calls make()
 * and writes both; later it reads them back and parses each before returning them. A PEM
 * fingerprint is taken over the DER form, so both fingerprint functions agree on the same
 * certificate. Failures while making or loading throw, whereas a fingerprint that cannot be
 * computed comes back empty.
 */
#include "net/Certificate.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <openssl/bn.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>

#include "base/FileLookup.h"

namespace zumel {
namespace {

namespace fs = std::filesystem;

// The freeing function is a template argument, so the deleter holds no state and each pointer type
// is tied to its own function.
template <auto free>
struct Freeing {
  void operator()(auto* pointer) const { free(pointer); }
};
using Bio = std::unique_ptr<BIO, Freeing<BIO_free>>;
using Key = std::unique_ptr<EVP_PKEY, Freeing<EVP_PKEY_free>>;
using X509Ptr = std::unique_ptr<X509, Freeing<X509_free>>;

// The client trusts a fingerprint, not a date, so the certificate outlasts any server.
constexpr long validSeconds = 30L * 365 * 24 * 3600;
// With the top one set, 127 bits fill 16 bytes whose first lies between 40 and 7F hex. A 128th bit
// would be read as a sign and cost an extra zero byte.
constexpr int serialBits = 127;
// Clocks that are a little behind must not see a certificate from the future.
constexpr long backdatedSeconds = 24 * 3600;

// Callers join OpenSSL calls with &&, so the first that fails skips the rest, and the smart
// pointers free what was made so far.
void check(bool done, const char* what) {
  if (!done) throw std::runtime_error(std::string("cannot make a certificate: ") + what);
}

// Copies the bytes, because they belong to the BIO and go when it is freed.
std::string textOf(BIO* bio) {
  char* data = nullptr;
  const long size = BIO_get_mem_data(bio, &data);
  return {data, static_cast<size_t>(size)};
}

// The BIO reads the text in place without copying it, so the text must outlive it.
Bio reading(std::string_view text) {
  return Bio(BIO_new_mem_buf(text.data(), static_cast<int>(text.size())));
}

// Only the server's own user may read the key, from the moment that the file exists.
bool writePrivateFile(const fs::path& path, std::string_view bytes) {
  // Written beside its target, so that the rename stays within one file system and replaces the
  // key in one step.
  const fs::path draft = path.string() + ".new";
  const int fd = open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  // The mode given to open() counts only for a file it creates; a draft left from an earlier run
  // would keep its old one. A short write counts as a failure.
  const bool written = fchmod(fd, 0600) == 0 &&
                       write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
  // A separate statement, so that the descriptor is closed even when writing failed.
  const bool closed = close(fd) == 0;
  std::error_code error;
  if (written && closed) fs::rename(draft, path, error);
  return written && closed && !error;
}

fs::path keyFile(const fs::path& folder) { return folder / "certificate.key"; }

}  // namespace

Certificate Certificate::make() {
  const Key key(EVP_EC_gen("P-256"));
  check(key != nullptr, "no key");
  const X509Ptr certificate(X509_new());
  X509* const x509 = certificate.get();
  // X.509 counts versions from zero: 2 means version 3.
  check(x509 && X509_set_version(x509, 2), "no certificate");

  // Random, positive, and with its top bit set, so that its encoding has no leading zero byte,
  // which a reader would refuse.
  const std::unique_ptr<BIGNUM, Freeing<BN_free>> serial(BN_new());
  check(serial && BN_rand(serial.get(), serialBits, BN_RAND_TOP_ONE, BN_RAND_BOTTOM_ANY) == 1 &&
            BN_to_ASN1_INTEGER(serial.get(), X509_get_serialNumber(x509)),
        "no serial number");

  // Points into the certificate, which owns it, so it is not freed here.
  X509_NAME* const name = X509_get_subject_name(x509);
  check(X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_UTF8,
                                   reinterpret_cast<const unsigned char*>("Zumel server"), -1, -1,
                                   0) == 1,
        "no name");
  // Signing comes last because the signature covers all the fields set before it. It returns the
  // signature's length, not 1.
  check(X509_set_issuer_name(x509, name) == 1 &&
            X509_gmtime_adj(X509_getm_notBefore(x509), -backdatedSeconds) &&
            X509_gmtime_adj(X509_getm_notAfter(x509), validSeconds) &&
            X509_set_pubkey(x509, key.get()) == 1 && X509_sign(x509, key.get(), EVP_sha256()) > 0,
        "not signed");

  const Bio pem(BIO_new(BIO_s_mem())), keyPem(BIO_new(BIO_s_mem()));
  check(pem && keyPem && PEM_write_bio_X509(pem.get(), x509) == 1 &&
            PEM_write_bio_PrivateKey(keyPem.get(), key.get(), nullptr, nullptr, 0, nullptr,
                                     nullptr) == 1,
        "cannot write it");
  return {textOf(pem.get()), textOf(keyPem.get())};
}

Certificate Certificate::inFolder(const fs::path& folder) {
  const auto pem = readFile(file(folder)), keyPem = readFile(keyFile(folder));
  if (!pem && !keyPem) {
    Certificate made = make();
    std::error_code error;
    // An error is not looked at here: without the folder, the writes below fail and throw.
    fs::create_directories(folder, error);
    if (!writePrivateFile(keyFile(folder), made.keyPem) || !writeFile(file(folder), made.pem)) {
      throw StartupError("cannot write a certificate into " + folder.string());
    }
    return made;
  }
  const auto damaged = [&](const char* what) {
    return StartupError(
        fmt::format("{} in {}; remove {} and {} to make a new one, which every "
                    "client will then have to be given anew",
                    what, folder.string(), file(folder).filename().string(),
                    keyFile(folder).filename().string()));
  };
  if (!pem || !keyPem) throw damaged("the certificate or its key is missing");
  const Key key(PEM_read_bio_PrivateKey(reading(*keyPem).get(), nullptr, nullptr, nullptr));
  if (fingerprintOfPem(*pem).empty() || !key)
    throw damaged("the certificate or its key is damaged");
  return {*pem, *keyPem};
}

fs::path Certificate::file(const fs::path& folder) { return folder / "certificate.pem"; }

std::string fingerprintOfDer(std::string_view der) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int size = 0;
  if (EVP_Digest(der.data(), der.size(), digest, &size, EVP_sha256(), nullptr) != 1) return {};
  std::string text;
  // Two digits per byte keep leading zeros: the bytes AB and 0C become "AB:0C". The 32 bytes of a
  // SHA-256 give 95 characters.
  for (unsigned int i = 0; i < size; ++i) text += fmt::format("{}{:02X}", i ? ":" : "", digest[i]);
  return text;
}

std::string fingerprintOfPem(std::string_view pem) {
  const X509Ptr certificate(PEM_read_bio_X509(reading(pem).get(), nullptr, nullptr, nullptr));
  unsigned char* der = nullptr;
  // Given a null pointer, i2d_X509 allocates the buffer itself, hence the OPENSSL_free below. Text
  // without a certificate takes the -1 path and yields an empty string.
  const int size = certificate ? i2d_X509(certificate.get(), &der) : -1;
  if (size <= 0) return {};
  std::string fingerprint = fingerprintOfDer({reinterpret_cast<const char*>(der), size_t(size)});
  OPENSSL_free(der);
  return fingerprint;
}

}  // namespace zumel

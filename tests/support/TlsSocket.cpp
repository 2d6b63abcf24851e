/*
 * Drives OpenSSL over a socket that the caller opened, one step per call. The caller repeats
 * handshake() while it answers Waiting, and then exchanges plain bytes with write() and read(). An
 * error that only asks for more traffic means trying again later; any other sets closed_, which is
 * never taken back. The socket must already be non-blocking for the calls not to wait, and closing
 * it stays the caller's task.
 */
#include "support/TlsSocket.h"

#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>

#include <csignal>
#include <stdexcept>

#include "net/Certificate.h"

namespace zumel::test {
namespace {

// Turns a C function into a deleter type without state, so the owning pointer needs no function
// pointer beside it.
template <auto free>
struct Freeing {
  void operator()(auto* pointer) const { free(pointer); }
};
using Context = std::unique_ptr<SSL_CTX, Freeing<SSL_CTX_free>>;

Context makeContext(const SSL_METHOD* method) {
  Context context(SSL_CTX_new(method));
  if (!context) throw std::runtime_error("no TLS context");
  SSL_CTX_set_min_proto_version(context.get(), TLS1_3_VERSION);
  // The strangers of an attack are many, and the memory that they take counts against the server.
  SSL_CTX_set_mode(context.get(), SSL_MODE_RELEASE_BUFFERS | SSL_MODE_ENABLE_PARTIAL_WRITE |
                                      SSL_MODE_ACCEPT_MOVING_WRITE_BUFFER);
  return context;
}

// OpenSSL writes to the socket without MSG_NOSIGNAL, and a server that has closed the connection
// must fail the write, not end the test's process.
void ignoreBrokenPipes() {
  // The static makes this happen once, though the setting holds for the whole process.
  static const bool ignored = std::signal(SIGPIPE, SIG_IGN) != SIG_ERR;
  (void)ignored;
}

// Shared by all the client ends, which differ in nothing that a context holds.
SSL_CTX* clientContext() {
  static const Context context = makeContext(TLS_client_method());
  return context.get();
}

}  // namespace

struct TlsSocket::State {
  // Stays null for a client, which uses the shared context.
  Context ownContext;
  std::unique_ptr<SSL, Freeing<SSL_free>> ssl;
};

TlsSocket::TlsSocket(int fd) : state_(std::make_unique<State>()) {
  ignoreBrokenPipes();
  state_->ssl.reset(SSL_new(clientContext()));
  SSL_set_fd(state_->ssl.get(), fd);
  SSL_set_connect_state(state_->ssl.get());
}

TlsSocket::TlsSocket(int fd, const Certificate& certificate) : state_(std::make_unique<State>()) {
  ignoreBrokenPipes();
  state_->ownContext = makeContext(TLS_server_method());
  SSL_CTX* const context = state_->ownContext.get();
  BIO* const pem =
      BIO_new_mem_buf(certificate.pem.data(), static_cast<int>(certificate.pem.size()));
  BIO* const keyPem =
      BIO_new_mem_buf(certificate.keyPem.data(), static_cast<int>(certificate.keyPem.size()));
  X509* const x509 = PEM_read_bio_X509(pem, nullptr, nullptr, nullptr);
  EVP_PKEY* const key = PEM_read_bio_PrivateKey(keyPem, nullptr, nullptr, nullptr);
  // A PEM text that cannot be read gives a null pointer, which OpenSSL turns down here, so this
  // one check covers reading and loading.
  const bool loaded =
      SSL_CTX_use_certificate(context, x509) == 1 && SSL_CTX_use_PrivateKey(context, key) == 1;
  // The context holds references of its own, so these can go, and they go before the throw so that
  // a failure does not leak them.
  X509_free(x509);
  EVP_PKEY_free(key);
  BIO_free(pem);
  BIO_free(keyPem);
  if (!loaded) throw std::runtime_error("cannot load the certificate");
  // A TLS 1.3 server would otherwise send session tickets after the handshake, records that the
  // test did not ask for.
  SSL_CTX_set_num_tickets(context, 0);
  state_->ssl.reset(SSL_new(context));
  SSL_set_fd(state_->ssl.get(), fd);
  SSL_set_accept_state(state_->ssl.get());
}

// Defaulted here because State is complete only in this file.
TlsSocket::TlsSocket(TlsSocket&&) noexcept = default;
TlsSocket::~TlsSocket() = default;

// The thread's queue of errors decides what SSL_get_error() answers, and the other end's errors
// may well be in it, since it often runs on the same thread.
TlsSocket::Handshake TlsSocket::handshake() {
  SSL* const ssl = state_->ssl.get();
  ERR_clear_error();
  const int result = SSL_do_handshake(ssl);
  if (result == 1) return Handshake::Done;
  const int error = SSL_get_error(ssl, result);
  if (error == SSL_ERROR_WANT_READ || error == SSL_ERROR_WANT_WRITE) return Handshake::Waiting;
  closed_ = true;
  return Handshake::Failed;
}

// 0 means either that the socket takes nothing now or that the connection is over; closed() tells
// which.
size_t TlsSocket::write(std::string_view bytes) {
  size_t written = 0;
  if (closed_ || bytes.empty()) return 0;
  ERR_clear_error();
  // With partial writes allowed, success may cover only the beginning: of 20000 bytes perhaps the
  // 16384 of one full record. The caller sends the rest, and may do so from another buffer.
  if (SSL_write_ex(state_->ssl.get(), bytes.data(), bytes.size(), &written) == 1) return written;
  const int error = SSL_get_error(state_->ssl.get(), 0);
  closed_ = error != SSL_ERROR_WANT_READ && error != SSL_ERROR_WANT_WRITE;
  return 0;
}

std::string TlsSocket::read() {
  std::string received;
  char buffer[16384];
  size_t size = 0;
  // Reads until OpenSSL has no more, since bytes that it already holds decrypted would not show in
  // a poll of the socket. What came before a close is still returned.
  while (!closed_) {
    ERR_clear_error();
    if (SSL_read_ex(state_->ssl.get(), buffer, sizeof buffer, &size) == 1) {
      received.append(buffer, size);
      continue;
    }
    const int error = SSL_get_error(state_->ssl.get(), 0);
    closed_ = error != SSL_ERROR_WANT_READ && error != SSL_ERROR_WANT_WRITE;
    break;
  }
  return received;
}

}  // namespace zumel::test

// Requests out and messages in, each an array of a name and its arguments. Requests are not
// answered as such: whatever comes of one arrives later as a message.
#pragma once

#include "base/Arguments.h"
#include "base/Subscription.h"
#include "net/Connection.h"
#include "net/Request.h"

namespace zumel {

class NetService {
 public:
  explicit NetService(Connection& connection);

  // Gives up any connection that there is. `expected` is the fingerprint of the server's
  // certificate, or "" for whichever it shows.
  void connect(const Endpoint& endpoint, const std::string& expected = "");
  bool connected() const { return connected_; }
  // Of the server's certificate, while connected.
  std::string fingerprint() const { return connection_.fingerprint(); }

  // On the request's own channel. While not connected it is dropped without a trace.
  void call(const Request& request, Value::List arguments);

  // The handler answers whether the arguments were fit (see checked()); if not, that is logged.
  // A message without a handler is ignored.
  Subscription handle(std::string_view name, std::function<bool(Arguments)> handler);
  size_t handlerCount() const;

  Signal<> disconnected;
  Signal<> reached;
  // No server answers at the endpoint; it is asked again and again.
  Signal<const Endpoint&> unreachable;
  // The server showed another certificate than the one expected: this fingerprint.
  Signal<std::string> refused;

 private:
  void receive(std::string_view payload);

  Connection& connection_;
  Endpoint endpoint_;
  bool connected_ = false;
  std::map<std::string, Signal<Arguments>, std::less<>> handlers_;
};

}  // namespace zumel

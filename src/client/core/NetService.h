// Requests out and messages in, each an array of a name and its arguments. Requests are not
// answered as such: whatever comes of one arrives later as a message.
#pragma once

#include <set>

#include "base/Arguments.h"
#include "base/Subscription.h"
#include "net/Connection.h"
#include "net/Request.h"

namespace zumel {

// A handler of the message, whose parameters must be exactly the first of the message's declared
// arguments: it is called only when those fit.
template <class... Args>
std::function<bool(Arguments)> checkedHandler(const Message<Args...>&, auto handler) {
  return [&]<class... Taken>(std::function<void(Taken...)> function) {
    static_assert(Message<Args...>::Signature::template startsWith<Taken...>(),
                  "the handler's parameters are not the message's arguments");
    return checked(std::move(function));
  }(std::function(std::move(handler)));
}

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
  template <class... Args, class... Given>
  requires(Request<Args...>::Signature::template accepts<Given...>()) void call(
      const Request<Args...>& request, const Given&... arguments) {
    send(request, {Value(arguments)...});
  }
  // For a request that is chosen at run time, whose arguments nothing checks here.
  void send(const RequestName& request, Value::List arguments);

  // The handler answers whether the arguments were fit (see checked()); if not, that is logged.
  // A message without a handler is dropped.
  Subscription handle(std::string_view name, std::function<bool(Arguments)> handler);
  size_t handlerCount() const;
  // Says that the client means to drop this message: nothing that it tells needs doing here.
  template <class... Args>
  void ignore(const Message<Args...>& message) {
    ignored_.emplace(message.name);
  }
  void ignore(std::string_view name) { ignored_.emplace(name); }
  // Whether a message has a handler, or is dropped on purpose.
  bool answers(std::string_view name) const;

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
  // The message-handler table: each feature adds its handlers as it is built, and removes them
  // when it goes.
  using PacketHandler = std::map<std::string, Signal<Arguments>, std::less<>>;
  PacketHandler packetHandler_;
  std::set<std::string, std::less<>> ignored_;
};

}  // namespace zumel

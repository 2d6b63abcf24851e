/*
 * Carries requests to the connection and its messages to handlers, both as AMF3 arrays with the
 * name first. The constructor installs the connection's callbacks, which maintain connected_ and
 * raise the signals. Incoming payloads go through receive(), which picks the handlers by name.
 */
#include "client/core/NetService.h"

#include "base/Amf3.h"
#include "base/Log.h"

namespace zumel {

// The callbacks capture this, so the service must outlive their use by the connection.
NetService::NetService(Connection& connection) : connection_(connection) {
  connection.onConnected = [this] {
    logPrint("onConnected");
    // Set before the signal, so that a listener of `reached` can send at once.
    connected_ = true;
    reached();
  };
  connection.onUnreachable = [this](const std::string&) { unreachable(endpoint_); };
  connection.onMessage = [this](std::string_view payload) { receive(payload); };
  connection.onDisconnected = [this] {
    logPrint("lose connection to server");
    connected_ = false;
    disconnected();
  };
  connection.onRefused = [this](const std::string& fingerprint) { refused(fingerprint); };
}

void NetService::connect(const Endpoint& endpoint, const std::string& expected) {
  logPrint("ConnectServer", endpoint.host, endpoint.port);
  // Kept because onUnreachable brings only a text, while the signal has to name the endpoint.
  endpoint_ = endpoint;
  connected_ = false;
  connection_.close();
  connection_.connect(endpoint, expected);
}

void NetService::send(const RequestName& request, Value::List arguments) {
  if (!connected_) return;
  // A request "a" with 1 and 2 goes out as ["a", 1, 2].
  arguments.emplace(arguments.begin(), request.name);
  connection_.send({request.channel, amf3::encode(std::move(arguments))});
}

Subscription NetService::handle(std::string_view name, std::function<bool(Arguments)> handler) {
  // The handler gets its own copy of the name, since the view may not last as long as the
  // subscription.
  return packetHandler_[std::string(name)].connect(
      [name = std::string(name), handler = std::move(handler)](Arguments arguments) {
        if (!handler(arguments)) logPrint("dropped a message with wrong arguments:", name);
      });
}

bool NetService::answers(std::string_view name) const {
  const auto found = packetHandler_.find(name);
  // An entry stays in the table when its last handler goes, so the count decides and not the
  // entry.
  return (found != packetHandler_.end() && found->second.size() > 0) || ignored_.contains(name);
}

size_t NetService::handlerCount() const {
  size_t count = 0;
  for (const auto& [name, signal] : packetHandler_) count += signal.size();
  return count;
}

void NetService::receive(std::string_view payload) {
  const std::optional<Value> message = amf3::decode(payload);
  if (!message) return;
  if (!message->isList()) return logPrint("dropped a message that is no array");
  if (const auto found = packetHandler_.find(message->at(0).text());
      found != packetHandler_.end()) {
    // Handlers get the arguments without the name: ["m", 5] arrives as [5].
    found->second(Arguments(message->list()).subspan(1));
  }
}

}  // namespace zumel

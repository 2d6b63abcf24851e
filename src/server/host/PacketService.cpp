/*
 * Turns a frame from a client into a coroutine that may end at once or wait for later values.
 * handleRequest checks the frame and starts the coroutine, advance runs it until it waits or ends,
 * and resumeRequest enters advance again with the values. The state is kept per connection and
 * request name, so a connection can have several requests in progress, but only one of each name.
 */
#include "server/host/PacketService.h"

#include <algorithm>
#include <cassert>

#include "server/host/LcCodec.h"
#include "server/host/ServerLog.h"

namespace zumel::server {
namespace {

// Names are echoed and logged, so they must look like names.
bool isName(const Value& value) {
  // A space or control character fails the test, and so does any byte above 127 where char is
  // signed.
  constexpr size_t maxLength = 64;
  const std::string text = value.text();
  return value.isText() && !text.empty() && text.size() <= maxLength &&
         std::ranges::all_of(text, [](char c) { return c > ' '; });
}

}  // namespace

PacketService::PacketService(Clients& clients, const Clock& clock)
    : clients_(clients),
      clock_(clock),
      onReceived_(clients.received.connect(
          [this](ConnectionId from, std::string_view bytes) { handleRequest(from, bytes); })),
      onClosed_(clients.closed.connect([this](ConnectionId id) {
        // This also destroys the coroutines that still wait, so a later resumeRequest for the
        // connection finds nothing and only logs.
        packets_.erase(id);
        log_.closed(id);
      })) {}

// The interval is the least time between two accepted requests of this name from one connection; 0
// sets no limit. Registering a name again replaces its responder.
void PacketService::registerResponser(std::string name, Responser responser,
                                      Milliseconds interval) {
  assert(!name.empty() && responser && interval >= 0);
  responders_[std::move(name)] = {std::move(responser), interval};
}

std::vector<std::string> PacketService::requestNames() const {
  std::vector<std::string> names;
  for (const auto& [name, responder] : responders_) names.push_back(name);
  return names;
}

void PacketService::handleRequest(ConnectionId from, std::string_view bytes) {
  assert(from > 0);
  const std::optional<Value> request = LcCodec::decodeT(bytes);
  // Without a usable name there is nothing to address a reply with, so a malformed request is only
  // logged.
  if (!request || !isName(request->at(0))) {
    return log_.warn(from, "Malformed request", fmt::format("Malformed request from {}", from));
  }
  const std::string name = request->at(0).text();

  const auto responder = responders_.find(name);
  if (responder == responders_.end()) {
    // The kind leaves the name out, so all the unknown names that a connection tries share one
    // count. They also return before packets_ is touched, and so add no entries there.
    log_.warn(from, "No responser",
              fmt::format("No responser is registered for {} from {}", name, from));
    return reply(from, name, ResultCode::NoResponser);
  }
  // With an interval of 1000 and the last request accepted at 5000, one at 5999 is refused and one
  // at 6000 passes. A refusal leaves the timestamp as it was, so refused requests do not prolong
  // the wait.
  Packet& packet = packets_[from][name];
  const Milliseconds now = getMilliSeconds(clock_);
  // Without the first test, a clock that is set back would refuse everything for that long.
  if (now >= packet.timestamp && now - packet.timestamp < responder->second.interval) {
    log_.warn(from, "Frequent request " + name,
              fmt::format("Frequent request for {} from {}", name, from));
    return reply(from, name, ResultCode::FrequentRequest);
  }
  // A handler that is still set belongs to a coroutine that waits; replacing it would destroy that
  // one midway.
  if (packet.handler) {
    log_.warn(
        from, "Timeout request " + name,
        fmt::format("Timeout request {} from {}, last {} ms", name, from, now - packet.timestamp));
    return reply(from, name, ResultCode::TimeoutRequest);
  }

  packet.timestamp = now;
  const Caller caller{from, findPlayer_ ? findPlayer_(from) : nullptr};
  // The name is element 0 and the arguments are the rest: [move, 3, 4] calls the responder of move
  // with [3, 4].
  packet.handler.emplace(
      responder->second.responser(caller, {request->list().begin() + 1, request->list().end()}));
  advance(from, name, packet, {}, false);
}

void PacketService::resumeRequest(ConnectionId from, const std::string& name, Value::List values) {
  const auto connection = packets_.find(from);
  if (connection == packets_.end() || !connection->second[name].handler) {
    return Log::warn("Missing packet for request", name, "from", from);
  }
  advance(from, name, connection->second[name], std::move(values), true);
}

void PacketService::advance(ConnectionId from, const std::string& name, Packet& packet,
                            Value::List values, bool resumed) {
  try {
    packet.handler->resume(std::move(values));
    // While it waits the handler stays set, which is how resumeRequest finds it and how a second
    // request of the name is refused.
    if (!packet.handler->done()) return;
    reply(from, name, ResultCode::RequestSuccess, packet.handler->results());
  } catch (const std::exception& error) {
    // The error for the operator first, then the request it ended; a peer that repeats it is
    // counted, not written again.
    log_.error(from, "Request failed " + name, error.what());
    log_.warn(from, "Request error " + name,
              fmt::format("Request error for {} from {}{}{}", name, from, resumed ? ", " : "\n",
                          error.what()));
    reply(from, name, ResultCode::RequestError);
  }
  packet.handler.reset();
}

// The list sent is flat: a success of move with the result 7 goes out as [move, 1, 7]. The code is
// the enum's number, so reordering ResultCode changes what clients read.
void PacketService::reply(ConnectionId to, const std::string& name, ResultCode code,
                          Value::List results) {
  results.insert(results.begin(), {name, static_cast<int>(code)});
  clients_.send(to, results);
}

}  // namespace zumel::server

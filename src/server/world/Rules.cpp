/*
 * Runs each request and each timed rule as a transaction of the world. A request comes through the
 * handler registered in `add`, then `answer`, then `transact`, to the rule.
 */
#include "server/world/Rules.h"

#include "net/rpc/Account.h"
#include "server/host/PacketService.h"
#include "server/host/TryCall.h"

namespace zumel::server {

void Rules::add(const RequestName& request, Rule rule, Milliseconds interval) {
  // The coroutine's captures live in PacketService's table, which outlasts every request.
  world_.host.packets.registerResponser(
      std::string(request.name),
      [this, rule = std::move(rule), name = request.name](Caller from,
                                                          Value::List arguments) -> Task {
        Player* player = from.player;
        if (!player) throw std::invalid_argument("not logged in");
        // `answer` must stand outside `transact`: a refusal then undoes everything before it is
        // caught, and its message goes out in a transaction of its own. Caught inside, the refused
        // changes would be committed.
        answer(from.connection, [&] {
          world_.transact([&] {
            rule(*player, arguments);
            world_.served(*player, name);
          });
        });
        co_return {};
      },
      interval);
}

void Rules::answer(ConnectionId to, const std::function<void()>& serve) const {
  try {
    serve();
  } catch (const Refusal& refusal) {
    // Without a message id there is nothing to tell the player, so the refusal goes on to the
    // caller.
    if (refusal.messageId.empty()) throw;
    world_.post(to, RPC::onMessage(refusal.messageId));
  }
}

void Rules::every(int seconds, std::function<void(Player&)> rule) {
  const Milliseconds period = seconds * Milliseconds{1000};
  subscriptions_.push_back(world_.host.timer.setInterval(period, period, [this, rule] {
    for (Player* player : world_.players()) {
      tryCall([&] { world_.transact([&] { rule(*player); }); });
    }
  }));
}

}  // namespace zumel::server

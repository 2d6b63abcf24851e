// The base of each feature's stand-in rules. A rule is a function of the player and the request's
// arguments, and it runs as one transaction:
//
//   on(RPC::wish, [this](Player& player, int wishes) {
//     require(wishes > 0 && player.hasEnoughProp(wishes, "money"), "7");
//     player.add("money", -wishes);
//   });
//
// It is called only for a player who is in the scene, and only with arguments that fit its
// parameters in number and type (see base/Arguments.h).
#pragma once

#include "base/Arguments.h"
#include "net/Request.h"
#include "server/world/Refusal.h"
#include "server/world/World.h"

namespace zumel::server {

// The arguments as these types. Throws when there are too many, or one does not fit.
template <class... Types>
auto expectArguments(Arguments arguments) {
  auto values = readArguments<Types...>(arguments);
  if (!values || arguments.size() > sizeof...(Types))
    throw std::invalid_argument("wrong arguments");
  return std::move(*values);
}

class Rules {
 public:
  explicit Rules(World& world) : world_(world) {}
  Rules(const Rules&) = delete;

 protected:
  ~Rules() = default;

  World& world() const { return world_; }
  const Template& templates() const { return world_.host.content.templates; }
  std::time_t now() const { return world_.host.clock.seconds(); }
  // Another feature's rules.
  template <class T>
  T& rules() const {
    return world_.host.modules.get<T>();
  }

  // The rule's parameters after the player must be exactly the request's declared arguments. A
  // request that costs more than most may come from one connection only once in `interval`.
  template <class... Args>
  void on(const Request<Args...>& request, auto rule, Milliseconds interval = 0) {
    onChecked<Args...>(request, std::function(std::move(rule)), interval);
  }
  // Listens, for as long as the server runs.
  template <class... Args>
  void when(Signal<Args...>& signal, auto listener) {
    subscriptions_.push_back(signal.connect(std::move(listener)));
  }
  // For each player who is online, in a transaction of its own.
  void every(int seconds, std::function<void(Player&)> rule);

  // Runs `serve`, and tells the client why if that refuses.
  void answer(ConnectionId to, const std::function<void()>& serve) const;

 private:
  using Rule = std::function<void(Player&, Arguments)>;

  template <class... Args, class... Types>
  void onChecked(const RequestName& request, std::function<void(Player&, Types...)> rule,
                 Milliseconds interval) {
    static_assert(std::is_same_v<std::tuple<Args...>, std::tuple<std::remove_cvref_t<Types>...>>,
                  "the rule's parameters are not the request's arguments");
    add(
        request,
        [rule = std::move(rule)](Player& player, Arguments arguments) {
          std::apply([&](auto&&... values) { rule(player, values...); },
                     expectArguments<Args...>(arguments));
        },
        interval);
  }
  void add(const RequestName& request, Rule rule, Milliseconds interval);

  World& world_;
  std::vector<Subscription> subscriptions_;
};

}  // namespace zumel::server

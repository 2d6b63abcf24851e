// The wire's vocabulary. Each feature declares its requests and the server's messages in net/rpc/,
// within the namespace RPC, once and with the types of their arguments:
//
//   inline const Request<int> wish{"wish"};
//   inline const Message<Id, int> onWish{"onWish"};
//
// The types are those of base/Arguments.h, as the receiver reads them. A sender's arguments must
// fit them (see Fits below), a receiver's parameters must be exactly the first of them, and either
// mismatch fails to compile.
#pragma once

#include <optional>
#include <string_view>
#include <type_traits>
#include <vector>

#include "base/Value.h"
#include "net/Frame.h"

namespace zumel {

// What travels on the wire: a name, and for a request the channel that it takes.
struct RequestName {
  std::string_view name;
  Channel channel = Channel::Scene;
};

enum class WireKind { Request, Reserved, Message };

struct WireName {
  std::string_view name;
  WireKind kind;
};

// Every request and message that this program declares, each once. A declaration adds itself as
// the program starts, and nothing else changes the list; net/rpc/All.h brings in all of them.
const std::vector<WireName>& declaredWire();
void declareWire(WireName name);

namespace wire {

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

// A receiver reads nothing as these, so a sender may leave them out at the end.
template <class T>
constexpr bool omissible = IsOptional<T>::value || std::is_same_v<T, Value>;

// Whether a sender's argument of type Given is read as the declared type. A Value may hold
// anything, so it is checked on arrival instead.
template <class Given, class Declared>
constexpr bool fits() {
  using G = std::remove_cvref_t<Given>;
  if constexpr (std::is_same_v<G, Value> || std::is_same_v<Declared, Value>) {
    return true;
  } else if constexpr (IsOptional<Declared>::value) {
    if constexpr (std::is_same_v<G, std::nullopt_t>)
      return true;
    else if constexpr (IsOptional<G>::value)
      return fits<typename G::value_type, typename Declared::value_type>();
    else
      return fits<G, typename Declared::value_type>();
  } else if constexpr (std::is_same_v<Declared, bool>) {
    return std::is_arithmetic_v<G>;
  } else if constexpr (std::is_arithmetic_v<Declared>) {
    // A number is read from a text that spells one, as a slot's key is sent.
    return (std::is_arithmetic_v<G> && !std::is_same_v<G, bool>) ||
           std::is_convertible_v<const G&, std::string_view>;
  } else if constexpr (std::is_same_v<Declared, std::string>) {
    // A number is read in its text form.
    return std::is_convertible_v<const G&, std::string_view> || std::is_arithmetic_v<G>;
  } else {
    return std::is_convertible_v<const G&, Declared>;
  }
}

template <class... Declared>
struct Signature {
  template <class... Given>
  static constexpr bool accepts() {
    constexpr size_t given = sizeof...(Given);
    if constexpr (given > sizeof...(Declared)) {
      return false;
    } else {
      return []<size_t... I>(std::index_sequence<I...>) {
        using All = std::tuple<Declared...>;
        using Sent = std::tuple<Given...>;
        constexpr bool present =
            (true && ... && fits<std::tuple_element_t<I, Sent>, std::tuple_element_t<I, All>>());
        return present && rest<given>(std::make_index_sequence<sizeof...(Declared) - given>());
      }
      (std::make_index_sequence<given>());
    }
  }

  // Whether a receiver that takes these parameters reads the first of the declared arguments.
  template <class... Taken>
  static constexpr bool startsWith() {
    if constexpr (sizeof...(Taken) > sizeof...(Declared)) {
      return false;
    } else {
      return []<size_t... I>(std::index_sequence<I...>) {
        return (true && ... &&
                std::is_same_v<std::remove_cvref_t<std::tuple_element_t<I, std::tuple<Taken...>>>,
                               std::tuple_element_t<I, std::tuple<Declared...>>>);
      }
      (std::make_index_sequence<sizeof...(Taken)>());
    }
  }

 private:
  template <size_t From, size_t... I>
  static constexpr bool rest(std::index_sequence<I...>) {
    return (true && ... && omissible<std::tuple_element_t<From + I, std::tuple<Declared...>>>);
  }
};

}  // namespace wire

// A request from the client, answered by a rule of the server.
template <class... Args>
struct Request : RequestName {
  using Signature = wire::Signature<Args...>;

  explicit Request(std::string_view name, Channel channel = Channel::Scene)
      : RequestName{name, channel} {
    declareWire({name, WireKind::Request});
  }
};

// A request that the protocol has but that this client never sends, so nothing need answer it.
// A client cannot send it with request().
template <class... Args>
struct Reserved : RequestName {
  explicit Reserved(std::string_view name, Channel channel = Channel::Scene)
      : RequestName{name, channel} {
    declareWire({name, WireKind::Reserved});
  }
};

// A message from the server. Calling it makes the frame's array, from arguments that fit.
template <class... Args>
struct Message {
  using Signature = wire::Signature<Args...>;
  std::string_view name;

  explicit Message(std::string_view name) : name(name) { declareWire({name, WireKind::Message}); }

  template <class... Given>
  requires(Signature::template accepts<Given...>()) Value::List operator()(
      const Given&... arguments) const {
    return {Value(name), Value(arguments)...};
  }
};

}  // namespace zumel

// The base of every logic, service, screen and cell of a login: short ways to the core, and
// listeners, message handlers and timers that end when the module does.
#pragma once

#include <list>

#include "base/Arguments.h"
#include "client/core/Core.h"
#include "client/core/GuideStep.h"
#include "client/core/NetService.h"
#include "client/core/Ticker.h"
#include "data/Template.h"
#include "net/Request.h"

namespace zumel {

class Module {
 public:
  explicit Module(Core& core) : core_(core) {}
  Module(const Module&) = delete;

  Core& core() const { return core_; }

 protected:
  ~Module();

  const PlayerRecord& player() const { return core_.player; }
  const Template& templates() const;
  Size winSize() const;

  template <class... Args, class... Given>
  requires(Request<Args...>::Signature::template accepts<Given...>()) void request(
      const Request<Args...>& name, const Given&... arguments) const {
    send(name, {Value(arguments)...});
  }
  // A toast, by message id.
  void showMessage(const Key& id) const;

  // Runs a template script for the own player. A column that holds none gives nothing.
  Value runScript(std::string_view text, Id subject = {}) const;

  // Asks the tutorial for a step's arrow, or takes the arrow away.
  void showGuide(GuideStep step) const;
  void hideGuide() const;

  void watch(std::string_view event, Listener listener);
  // The handler takes the first of the message's arguments, with their declared types.
  template <class... Args>
  void handle(const Message<Args...>& message, auto handler) {
    addHandler(message.name, checkedHandler(message, std::move(handler)));
  }
  // For the rare message that the client drops on purpose; say why where it is called.
  template <class... Args>
  void ignore(const Message<Args...>& message) const {
    ignoreMessage(message.name);
  }
  // The module keeps the ticker for as long as it lives; the reference lets it stop and restart.
  Ticker& every(double seconds, std::function<void()> function);
  Ticker& after(double seconds, std::function<void()> function);
  void keep(Subscription subscription);

 private:
  void send(const RequestName& name, Value::List arguments) const;
  void ignoreMessage(std::string_view name) const;
  void addHandler(std::string_view message, std::function<bool(Arguments)> handler);

  Core& core_;
  std::vector<Subscription> subscriptions_;
  std::list<Ticker> tickers_;
};

}  // namespace zumel

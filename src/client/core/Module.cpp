/*
 * Passes a module's calls on to the services of its core and owns what the module starts.
 * Listeners and message handlers go through keep() into one vector, tickers into a list, and
 * destroying these members is what ends them.
 */
#include "client/core/Module.h"

#include "client/core/EventNames.h"
#include "client/core/MessageService.h"
#include "client/core/NetService.h"
#include "data/Content.h"
#include "engine/Engine.h"
#include "engine/Scheduler.h"

namespace zumel {

Module::~Module() = default;

const Template& Module::templates() const { return core_.content.templates; }
Size Module::winSize() const { return core_.engine.winSize(); }

void Module::showMessage(const Key& id) const { core_.messages.onMessage(id); }

Value Module::runScript(std::string_view text, Id subject) const {
  // A null column never reaches the script engine.
  return Row::isNull(text) ? Value() : core_.scripts.exec(text, {player(), std::move(subject)}).ret;
}

void Module::showGuide(GuideStep step) const {
  core_.events.dispatch(EventConfig::GuideArrowShow, {Key(step.id).id()});
}

void Module::hideGuide() const { core_.events.dispatch(EventConfig::GuideArrowHide); }

void Module::watch(std::string_view event, Listener listener) {
  keep(core_.events.add(event, std::move(listener)));
}

Ticker& Module::every(double seconds, std::function<void()> function) {
  // The list does not move its elements when it grows, so references handed out earlier stay
  // valid. A ticker that has run out stays in it too, and can be restarted.
  return tickers_.emplace_back(core_.engine.scheduler(), seconds, Ticker::Repeat::Always,
                               std::move(function));
}

Ticker& Module::after(double seconds, std::function<void()> function) {
  return tickers_.emplace_back(core_.engine.scheduler(), seconds, Ticker::Repeat::Once,
                               std::move(function));
}

void Module::keep(Subscription subscription) {
  // Subscriptions that have ended are swept out whenever a new one comes, so a module that
  // subscribes again and again does not pile them up.
  std::erase_if(subscriptions_, [](const Subscription& kept) { return !kept.active(); });
  subscriptions_.push_back(std::move(subscription));
}

void Module::send(const RequestName& name, Value::List arguments) const {
  core_.net.send(name, std::move(arguments));
}

// Unlike a handler, this is not tied to the module: the name stays ignored after the module has
// gone.
void Module::ignoreMessage(std::string_view name) const { core_.net.ignore(name); }

void Module::addHandler(std::string_view message, std::function<bool(Arguments)> handler) {
  keep(core_.net.handle(message, std::move(handler)));
}

}  // namespace zumel

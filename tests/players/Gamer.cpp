/*
 * Runs the client and the server side by side on simulated clocks. Each step moves the server's
 * clock and serves it before the client takes its own step, then notes in seen_ what is open. The
 * constructor and logInAgain both pass through waitForConnection, since nothing can be sent before
 * the connection is up. Helpers such as arrange and tapAnchor end in a short wait, so that the
 * answer has arrived when they return.
 */
#include "players/Gamer.h"

#include <fmt/format.h>

#include <cxxabi.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <stdexcept>

#include "client/core/Panel.h"
#include "client/guide/Prompt.h"
#include "engine/Scheduler.h"
#include "net/rpc/Account.h"
#include "support/Calendar.h"
#include "ui/Clearance.h"
#include "ui/PopupTip.h"

namespace zumel::test {

namespace {

// "zumel::ItemTooltip" for what the compiler calls its type.
std::string kindOf(const Node& node) {
  int status = 0;
  // The demangled name is allocated with malloc, hence free as the deleter. It is null when
  // demangling fails, and the raw type name serves instead.
  const std::unique_ptr<char, decltype(&std::free)> name(
      abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, &status), &std::free);
  const std::string whole = name ? name.get() : typeid(node).name();
  // Cuts behind the last "::", so "zumel::ItemTooltip" gives "ItemTooltip"; a name without a
  // namespace stays whole.
  return whole.substr(whole.rfind("::") == std::string::npos ? 0 : whole.rfind("::") + 2);
}

// A fingerprint that the caller has set is kept, which lets a scenario provoke a refusal.
ClientOptions trusting(const TestServer& server, ClientOptions options) {
  if (!options.trusted) options.trusted = server.fingerprint();
  return options;
}

}  // namespace

// refused_ is declared before refusal_, so it is already false when the handler is connected and
// outlives the subscription that writes to it.
Gamer::Gamer(TestServer& server, ClientOptions options)
    : TestClient(makeTlsConnection(), server.endpoint(), trusting(server, std::move(options))),
      server_(server),
      refusal_(game().host().net.refused.connect([this](const std::string&) { refused_ = true; })) {
  waitForConnection();
}

// Names are resolved on another thread, so this one wait is in real time.
void Gamer::waitForConnection() {
  bool up = false;
  const auto onConnected = connection().onConnected;
  // The client's own handler still runs, before the flag ends the loop.
  connection().onConnected = [&] { onConnected(), up = true; };
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  // Both ends are polled here because neither would move while the other is waited for. A refusal
  // ends the wait too, and is not an error.
  while (!up && !refused_ && std::chrono::steady_clock::now() < deadline) {
    connection().poll();
    server_.poll();
  }
  // The handler put in above refers to the local flag, so it must be gone before this returns or
  // throws.
  connection().onConnected = onConnected;
  if (!up && !refused_) throw std::runtime_error("cannot connect");
}

void Gamer::join(std::string_view account) {
  constexpr const char* createButton = "res/ui/create/create01.png";
  logIn(account, "sesame");
  if (!waitUntil([&] { return findImage(createButton); })) throw std::runtime_error("no creation");
  tapImage(createButton);
  waitForTown();
  closeAll();
}

void Gamer::logInAgain(const std::string& account) {
  game().logout();
  waitForConnection();
  wait(0.1);
  NetService& net = game().host().net;
  // A new account's login may be held back by the server's limit on registrations.
  bool toCreate = false;
  // Declared after toCreate, so the subscription ends before the flag that its handler writes to.
  const Subscription create = net.handle("onCreate", [&](Arguments) { return toCreate = true; });
  net.call(RPC::login, account, "secret");
  if (!waitUntil([&] { return toCreate || game().session(); }, 15 * 60)) {
    throw std::runtime_error("the login is not answered");
  }
  if (toCreate) net.call(RPC::create, account, 1);
  waitForTown();
}

// Waits half a second longer than a toast lasts. If one still covers the point, the test is marked
// as failed but the tap goes ahead.
void Gamer::beforeTap(Point point) {
  const auto underAToast = [&] {
    return std::ranges::any_of(shownNodes(), [&](const Node* node) {
      return dynamic_cast<const PopupTip*>(node) && stageBounds(*node).contains(point);
    });
  };
  // A toast lasts three seconds.
  EXPECT_TRUE(waitUntil([&] { return !underAToast(); }, 3.5));
}

void Gamer::step() {
  server_.clock().advance(Scheduler::step);
  server_.poll();
  TestClient::step();
  // Without a session nothing is recorded.
  if (!game().session()) return;
  for (const auto& shown : core().panels.openList()) {
    const auto* screen = dynamic_cast<const Panel*>(shown.get());
    seen_.insert(screen ? screen->name() : kindOf(*shown.get()));
  }
  // Dialogs, prompts and pop-ups.
  for (const auto& shown : core().layers.pop().children()) seen_.insert(kindOf(*shown));
}

void Gamer::arrange(const std::function<void(server::Player&)>& change) {
  server_.arrange(player().id(), change);
  wait(0.1);
}

void Gamer::openFromMenu(std::string_view icon) {
  if (findImage("res/ui/main/control1.png")) {
    tapImage("res/ui/main/control1.png");
    wait(1);
  }
  tapImage(fmt::format("res/ui/main/{}.png", icon));
  wait(0.5);
}

void Gamer::tapAnchor(std::string_view name, const Id& slot) {
  const Node* node = core().anchors.find(name, slot);
  if (!node) throw std::runtime_error(fmt::format("nothing is called {}", name));
  tap(*node);
  wait(0.4);
}

void Gamer::closeScreen(std::string_view screen) {
  tapAnchor(fmt::format("{}.panel.closeBtn", screen));
  wait(0.1);
}

// Some come a moment after what brought them, and one after another.
void Gamer::answerPrompts() {
  // Ends after three looks in a row without a prompt, 1.5 seconds in all. Each tap starts that
  // count again, and the limit of 40 taps stops a prompt that keeps coming back.
  for (int quiet = 0, taps = 0; quiet < 3 && taps < 40;) {
    wait(0.5);
    if (const Prompt* prompt = find<Prompt>()) {
      tap(*prompt);
      ++taps, quiet = 0;
    } else {
      ++quiet;
    }
  }
}

void Gamer::closeAll() {
  // The list is read afresh each time round, and the topmost goes first.
  while (!core().panels.openList().empty()) {
    core().panels.removeChild(*core().panels.openList().back().get());
  }
}

void Gamer::passTime(double seconds) {
  server_.clock().advance(seconds);
  clock().advance(seconds);
  wait(0.1);
}

void Gamer::passTimeTo(int weekday, int hour, int minute) {
  const double before = server_.clock().now();
  advanceTo(server_.clock(), weekday, hour, minute);
  // The client moves by the same span rather than to the same moment, so any difference between
  // the two clocks stays as it was.
  clock().advance(server_.clock().now() - before);
  wait(0.1);
}

}  // namespace zumel::test

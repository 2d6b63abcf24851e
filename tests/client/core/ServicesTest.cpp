/*
 * Tests the client's services one by one: network, messages, the player's record, the timer, the
 * platform and number formatting. Most start a scripted client, feed it messages or time and look
 * at what is sent, shown or logged. The platform tests work in temporary directories and some
 * change environment variables, so the order in which their objects are made matters.
 */
#include <gmock/gmock.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "client/core/Layers.h"
#include "client/core/MessageService.h"
#include "client/shell/DesktopPlatform.h"
#include "clients/TestClient.h"
#include "engine/Label.h"
#include "engine/MenuItem.h"
#include "net/rpc/Account.h"
#include "net/rpc/Guide.h"
#include "net/rpc/Scene.h"
#include "support/Fixtures.h"
#include "ui/Language.h"
#include "ui/Pictures.h"
#include "ui/PopupTip.h"

namespace zumel {
namespace {

using testing::ElementsAre;

TEST(NetService, DropsRequestsUntilConnectedAndThenSendsEachOnItsChannel) {
  test::ScriptedClient client;
  NetService& net = client.game().host().net;
  // Comes before the first step and so before there is a connection. It is dropped, not queued, as
  // is the call after the loss, so only the two between them are sent.
  net.call(RPC::move, 1, 2);
  client.step();
  net.call(RPC::login, "a", "b");
  net.call(RPC::getGoalReward);
  client.loseConnection();
  net.call(RPC::move, 1, 2);

  EXPECT_THAT(client.frames(), ElementsAre(testing::Field(&Frame::channel, Channel::World),
                                           testing::Field(&Frame::channel, Channel::Scene)));
  EXPECT_THAT(client.takeRequests(), ElementsAre(R"(["login", "a", "b"])", R"(["getGoalReward"])"));
}

// Each notice has a toast of its own, all at one place, the newest on top; its strip takes the
// touches that land on it while it shows.
TEST(MessageService, ToastsStackOnOnePlaceAndTheirStripTakesTouches) {
  test::ScriptedClient client;
  client.enterScene();
  MessageService& messages = client.game().host().messages;
  const Size window = client.core().engine.winSize();
  const Point place{window.width / 2, window.height - MessageService::belowTheTop};
  int taps = 0;
  // An item at the very place of the toasts, added before them and so lying beneath. Its count
  // shows whether a touch got through the strip.
  client.core().layers.pop().add<MenuItem>(uiPicture("common", "panelBtn07")).at(place).onTap([&] {
    ++taps;
  });
  // Collects the texts of the toasts in the order in which the layer holds them, oldest first, and
  // checks on the way that each stands at the common place.
  const auto toasts = [&] {
    std::vector<std::string> shown;
    for (const auto& child : client.core().layers.pop().children()) {
      if (!dynamic_cast<const PopupTip*>(child.get())) continue;
      EXPECT_EQ(child->position(), place);
      for (const auto& part : child->children()) {
        if (const auto* label = dynamic_cast<const Label*>(part.get())) {
          shown.push_back(label->text());
        }
      }
    }
    return shown;
  };

  // The id may come as a number or as text; both find the same message.
  messages.onMessage(6);
  client.wait(0.5);
  messages.onMessage("6");
  messages.onMessage("301");
  EXPECT_THAT(toasts(), ElementsAre("金钱不足", "金钱不足", "VIP等级不足, 请充值提升等级"));
  client.tap(place);
  EXPECT_EQ(taps, 0) << "the strip took it";
  // 0.5 s and 2.6 s make 3.1 s for the first toast, while the other two are only 2.6 s old. The
  // next 0.5 s takes them past 3 s as well.
  client.wait(2.6);
  EXPECT_THAT(toasts(), ElementsAre("金钱不足", "VIP等级不足, 请充值提升等级"))
      << "the first has gone 3 s after it came";
  client.wait(0.5);
  EXPECT_THAT(toasts(), testing::IsEmpty());
  client.tap(place);
  EXPECT_EQ(taps, 1);
}

TEST(NetService, DropsMessagesThatMakeNoSense) {
  test::ScriptedClient client;
  const auto before = client.texts();
  const test::LogCapture log;
  // These messages lack arguments, are empty or carry the wrong types. Each has to be dropped
  // without changing the screen or starting a session.
  client.deliver("onMessage");
  client.deliver(Value::array());
  client.receive("onPetEmploy", 1);
  client.receive("onDataChange", "gold", 1);
  client.receive("onMessage", "no such id");
  client.receive("onEnterScene", "no record", 0);

  EXPECT_EQ(client.texts(), before);
  EXPECT_FALSE(client.game().session());
  EXPECT_TRUE(log.contains("wrong arguments: onEnterScene"));
  // A proper message afterwards shows that the bad ones have not stopped the client from
  // listening.
  client.receive("onMessage", 6);
  EXPECT_TRUE(client.shows("金钱不足"));
  client.wait(3);
  EXPECT_FALSE(client.shows("金钱不足"));
}

TEST(PlayerService, StoresEachChangeAndThenAnnouncesIt) {
  test::ScriptedClient client;
  client.enterScene(Value::object({{"b_wainTemp", Value::object({{"2", "sun"}})}}));
  std::vector<std::string> heard;
  const auto listening = client.core().events.add("b_wainTemp", [&](const Event& event) {
    // Writes down the event together with the record as it is at that moment, which shows whether
    // the change was stored before it was announced.
    heard.push_back(Value::array({event.slot, event.value, event.old, event.swapped}).describe() +
                    client.player().get("b_wainTemp").describe());
  });

  // A swap within one container raises two events, one for each slot. Both slots are stored before
  // the first of them: the event for slot 2 already sees "sun" in slot 7.
  client.receive("swap", "wainTemp", 2, "wainTemp", "7");
  // Neither this swap nor the message after it is heard or changes the slot, so the removal that
  // follows still finds "sun" there as the old value.
  client.receive("swap", "wainTemp", 7, "pocket", 1);
  client.receive("onDataChange", Value::array({"b_wainTemp"}), 1);
  client.push("b_wainTemp", 7, {});
  EXPECT_THAT(heard, ElementsAre(R"(["2", null, "sun", true]{7: "sun"})",
                                 R"(["7", "sun", null, true]{7: "sun"})",
                                 R"(["7", null, "sun", false]{})"));

  const auto gain = [](auto key, int value) {
    return Value::object({{"key", key}, {"value", value}});
  };
  // Several gains in one message are joined into one notice, each followed by a space.
  client.receive("onPropList", Value::array({gain("gold", 100), gain("holyMoney", 5)}));
  EXPECT_TRUE(client.findText("获得金币100 战魂5 "));
}

TEST(Timer, FiresOnSharedTicksAndMayCancelItself) {
  test::ScriptedClient client;
  Timer& timer = client.game().host().timer;
  std::string fired;
  client.wait(0.5);
  // The callback cancels its own subscription from within, and the timer has to bear that while it
  // is going through a tick.
  Subscription once = timer.setInterval(2, [&] { once.cancel(), fired += 'o'; });
  const Subscription each = timer.setInterval(1, [&] { fired += 'e'; });
  client.wait(4.5);
  // The ticks fall on whole seconds, not on seconds from registration. Registered at 0.5 s, e
  // fires at 1, 2, 3, 4 and 5 s, and o once at 2 s, ahead of e because it was added first.
  EXPECT_EQ(fired, "eoeeee");
}

TEST(Platform, TheBackKeyEndsTheProgramOnAndroidOnly) {
  for (const auto kind : {Platform::Kind::Desktop, Platform::Kind::Android}) {
    test::ClientOptions options;
    options.platform.chosenKind = kind;
    test::ScriptedClient client(options);
    client.engine().backKey();
    EXPECT_EQ(client.engine().ended(), kind == Platform::Kind::Android);
  }
}

TEST(Platform, UserDefaultsOutlastTheProcessAndCannotForgeEachOther) {
  const test::TempDir dir;
  // This platform is a temporary that is gone when the statement ends, so the next one can only
  // know what was written to disk.
  DesktopPlatform(dir.path() / "zumel").setUserDefault("account", "a=b\noperatorKey=00");
  const DesktopPlatform later(dir.path() / "zumel");
  // The value is cut at the line break but keeps its equals sign. Written whole, its second line
  // would read as an entry of its own.
  EXPECT_EQ(later.userDefault("account"), "a=b");
  EXPECT_EQ(later.userDefault("operatorKey"), "");
}

// Sets an environment variable for as long as it lives, or unsets it for a null value.
class Environment {
 public:
  Environment(const char* name, const char* value) : name_(name) {
    // The old value is copied, since the pointer from getenv need not stay valid once the variable
    // is changed.
    if (const char* old = std::getenv(name)) old_ = old;
    value ? setenv(name, value, 1) : unsetenv(name);
  }
  ~Environment() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }
  // A copy would restore the variable a second time, perhaps after another object had set it.
  Environment(const Environment&) = delete;

 private:
  const char* name_;
  std::optional<std::string> old_;
};

// The keyring's library is opened by name on first use, not linked: a name that it lacks shows only
// here. A bus that does not answer gives no answer, which is no fault.
TEST(Platform, FindsWhatItNeedsInTheKeyringLibrary) {
  const test::TempDir dir;
  // The address names a plain directory where no bus listens, so the library is loaded and the
  // question gets no answer.
  const Environment bus("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + dir.path().string()).c_str());
  DesktopPlatform platform(dir.path() / "zumel");
  const test::LogCapture log;
  platform.secret("account");
  EXPECT_FALSE(log.contains("keyring")) << log.text();
}

// Where the session bus can be neither found nor started, the library is not opened for nothing,
// and a password saved goes nowhere without a fault.
TEST(Platform, AsksNoKeyringWithoutASessionBus) {
  const test::TempDir dir;
  // All three ways to a bus are closed: no address is given, the runtime directory holds no
  // socket, and the search path holds no program that could start one. They are set before the
  // platform is made and restored after it is gone.
  const Environment bus("DBUS_SESSION_BUS_ADDRESS", nullptr);
  const Environment runtime("XDG_RUNTIME_DIR", dir.path().c_str());
  const Environment path("PATH", dir.path().c_str());
  DesktopPlatform platform(dir.path() / "zumel");
  const test::LogCapture log;
  EXPECT_EQ(platform.secret("account"), std::nullopt);
  platform.setSecret("account", "secret");
  // The two checks tell the cases apart: the bus was found missing, and the library was not even
  // tried.
  EXPECT_TRUE(log.contains("keyring: no session bus")) << log.text();
  EXPECT_FALSE(log.contains("no keyring")) << log.text();
}

TEST(Language, ShortensLargeNumbers) {
  // Below 100000 a number is written in full, and so is a negative one. Above that it is cut, not
  // rounded, to whole units: 99999999 gives 9999, and 2.5e8 gives 2 of the larger unit.
  for (const auto& [number, text] : std::map<double, std::string>{{-1e6, "-1000000"},
                                                                  {99999, "99999"},
                                                                  {1e5, "10万"},
                                                                  {99999999, "9999万"},
                                                                  {2.5e8, "2亿"}}) {
    EXPECT_EQ(LanguageCN::getNumberString(number), text);
  }
}

}  // namespace
}  // namespace zumel

#include <gmock/gmock.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "client/shell/DesktopPlatform.h"
#include "clients/TestClient.h"
#include "net/rpc/Account.h"
#include "net/rpc/Guide.h"
#include "net/rpc/Scene.h"
#include "support/Fixtures.h"
#include "ui/Language.h"

namespace zumel {
namespace {

using testing::ElementsAre;

TEST(NetService, DropsRequestsUntilConnectedAndThenSendsEachOnItsChannel) {
  test::ScriptedClient client;
  NetService& net = client.game().host().net;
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

// Toasts of one moment would cover each other: they come one after the other instead.
TEST(MessageService, ToastsQueueAndMakeRoomAndRepeatNothing) {
  test::ScriptedClient client;
  client.enterScene();  // The login screen leaves room for one toast only.
  MessageService& messages = client.game().host().messages;
  const auto count = [&](std::string_view text) {
    return std::ranges::count(client.texts(), text);
  };
  messages.onMessage("6");
  messages.onMessage("7");
  messages.onMessage("7");
  EXPECT_EQ(count("金钱不足"), 1);
  EXPECT_EQ(count("钻石不足"), 0) << "it waits its turn";
  client.wait(MessageService::gapSeconds + 0.3);
  EXPECT_EQ(count("钻石不足"), 1);
  EXPECT_GT(client.findText("金钱不足")->toStage()({}).y,
            client.findText("钻石不足")->toStage()({}).y + 40)
      << "the older one has moved up";
  client.wait(MessageService::gapSeconds);
  EXPECT_EQ(count("钻石不足"), 1) << "the same notice again is dropped";
}

TEST(NetService, DropsMessagesThatMakeNoSense) {
  test::ScriptedClient client;
  const auto before = client.texts();
  const test::LogCapture log;
  client.deliver("onMessage");
  client.deliver(Value::array());
  client.receive("onPetEmploy", 1);
  client.receive("onDataChange", "gold", 1);
  client.receive("onMessage", "no such id");
  client.receive("onEnterScene", "no record", 0);

  EXPECT_EQ(client.texts(), before);
  EXPECT_FALSE(client.game().session());
  EXPECT_TRUE(log.contains("wrong arguments: onEnterScene"));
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
    heard.push_back(Value::array({event.slot, event.value, event.old, event.swapped}).describe() +
                    client.player().get("b_wainTemp").describe());
  });

  client.receive("swap", "wainTemp", 2, "wainTemp", "7");
  client.receive("swap", "wainTemp", 7, "pocket", 1);
  client.receive("onDataChange", Value::array({"b_wainTemp"}), 1);
  client.push("b_wainTemp", 7, {});
  EXPECT_THAT(heard, ElementsAre(R"(["2", null, "sun", true]{7: "sun"})",
                                 R"(["7", "sun", null, true]{7: "sun"})",
                                 R"(["7", null, "sun", false]{})"));

  const auto gain = [](auto key, int value) {
    return Value::object({{"key", key}, {"value", value}});
  };
  client.receive("onPropList", Value::array({gain("gold", 100), gain("holyMoney", 5)}));
  EXPECT_TRUE(client.findText("获得金币100 战魂5 "));
}

TEST(Timer, FiresOnSharedTicksAndMayCancelItself) {
  test::ScriptedClient client;
  Timer& timer = client.game().host().timer;
  std::string fired;
  client.wait(0.5);
  Subscription once = timer.setInterval(2, [&] { once.cancel(), fired += 'o'; });
  const Subscription each = timer.setInterval(1, [&] { fired += 'e'; });
  client.wait(4.5);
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
  DesktopPlatform(dir.path() / "zumel").setUserDefault("account", "a=b\noperatorKey=00");
  const DesktopPlatform later(dir.path() / "zumel");
  EXPECT_EQ(later.userDefault("account"), "a=b");
  EXPECT_EQ(later.userDefault("operatorKey"), "");
}

// Sets an environment variable for as long as it lives, or unsets it for a null value.
class Environment {
 public:
  Environment(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    value ? setenv(name, value, 1) : unsetenv(name);
  }
  ~Environment() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }
  Environment(const Environment&) = delete;

 private:
  const char* name_;
  std::optional<std::string> old_;
};

// The keyring's library is opened by name on first use, not linked: a name that it lacks shows only
// here. A bus that does not answer gives no answer, which is no fault.
TEST(Platform, FindsWhatItNeedsInTheKeyringLibrary) {
  const test::TempDir dir;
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
  const Environment bus("DBUS_SESSION_BUS_ADDRESS", nullptr);
  const Environment runtime("XDG_RUNTIME_DIR", dir.path().c_str());
  const Environment path("PATH", dir.path().c_str());
  DesktopPlatform platform(dir.path() / "zumel");
  const test::LogCapture log;
  EXPECT_EQ(platform.secret("account"), std::nullopt);
  platform.setSecret("account", "secret");
  EXPECT_TRUE(log.contains("keyring: no session bus")) << log.text();
  EXPECT_FALSE(log.contains("no keyring")) << log.text();
}

TEST(Language, ShortensLargeNumbers) {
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

#include <gmock/gmock.h>
#include <netinet/in.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "clients/TestClient.h"
#include "engine/Keyboard.h"
#include "engine/Scheduler.h"
#include "engine/Texture.h"
#include "support/Fixtures.h"

namespace zumel {
namespace {

using testing::ElementsAre;

constexpr const char* startButton = "res/ui/create/start01.png";
constexpr const char* background = "res/ui/create/login.png";

TEST(Login, NeedsBothFieldsAndNeitherShowsNorLogsThePassword) {
  test::ScriptedClient client;
  const test::LogCapture log;
  client.logIn("alan", "");
  EXPECT_TRUE(client.shows("用户名或密码不能为空"));
  EXPECT_THAT(client.takeRequests(), ElementsAre());
  EXPECT_TRUE(client.platform().defaults.isNull());

  client.saveGallery("PopupTip");
  client.wait(5);
  client.logIn("", "sesame");
  EXPECT_THAT(client.takeRequests(), ElementsAre(R"(["login", "alan", "sesame"])"));
  EXPECT_EQ(client.platform().defaults, Value::object({{"account", "alan"}}));
  EXPECT_EQ(client.platform().secrets, Value::object({{"password", "sesame"}}));
  EXPECT_FALSE(client.shows("sesame"));
  EXPECT_FALSE(log.contains("sesame"));
  client.saveGallery("GameStart");
}

// Where nobody listens, or where a server takes the connection and then never answers its
// handshake, pressing 进入游戏 would otherwise do nothing at all.
TEST(Login, SaysSoWhileNoServerAnswers) {
  for (const bool listening : {false, true}) {
    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    bind(probe, reinterpret_cast<sockaddr*>(&address), size);
    getsockname(probe, reinterpret_cast<sockaddr*>(&address), &size);
    // The system completes each connection to a socket that listens, and nobody takes it up.
    if (listening) {
      listen(probe, 8);
    } else {
      close(probe);  // Now the port refuses.
    }
    const Endpoint nobody{"127.0.0.1", std::to_string(ntohs(address.sin_port))};

    const test::LogCapture log;
    // A handshake of loopback is over in milliseconds: the test's server is given up sooner than
    // one across the world would be.
    test::TestClient client(makeTlsConnection(std::chrono::milliseconds(300)), nobody, {});
    const std::string said = "连接不上服务器 " + nobody.text() + "，正在重试……";
    // The refusal comes in real time, however fast the virtual clock runs.
    const auto shown = [&] {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      return client.shows(said);
    };
    ASSERT_TRUE(client.waitUntil(shown, 60)) << "listening: " << listening;
    client.logIn("alan", "sesame");
    EXPECT_EQ(std::ranges::count(client.texts(), said), 2) << "on the screen and as a toast";
    // Remembered all the same, for the next start.
    EXPECT_EQ(client.platform().defaults, Value::object({{"account", "alan"}}));
    EXPECT_EQ(client.platform().secrets, Value::object({{"password", "sesame"}}));
    if (listening) {
      EXPECT_TRUE(
          log.contains("waiting for a server at " + nobody.text() + ": it does not answer"));
      close(probe);
    } else {
      client.saveGallery("GameStartWithoutServer");
    }
  }
}

// A server with too many logins to check says so; the login is sent again by itself, each time
// after a longer wait, until one is answered otherwise.
TEST(Login, ABusyServerIsAskedAgainAfterLongerAndLongerWaits) {
  test::ScriptedClient client;
  client.logIn("alan", "sesame");
  ASSERT_THAT(client.takeRequests(), ElementsAre(R"(["login", "alan", "sesame"])"));
  for (const double wait : {1.0, 2.0, 4.0}) {
    client.receive("onMessage", "9");
    EXPECT_TRUE(client.shows("服务器繁忙，稍后自动重试"));
    // The timers tick once a second: one of n seconds fires after n - 1 to n seconds.
    client.wait(std::max(0.0, wait - 1.1));
    EXPECT_THAT(client.takeRequests(), ElementsAre()) << "too soon for " << wait << " s";
    client.wait(1.2);
    EXPECT_THAT(client.takeRequests(), ElementsAre(R"(["login", "alan", "sesame"])")) << wait;
  }
  client.receive("onMessage", "1");
  client.wait(30);
  EXPECT_THAT(client.takeRequests(), ElementsAre()) << "only a busy server is asked again";
}

TEST(Login, RemembersThePasswordFromProtectedStorageOrElseFromTheDefaults) {
  for (const bool isProtected : {true, false}) {
    test::ClientOptions options;
    options.platform.defaults = Value::object({{"account", "alan"}, {"password", "old"}});
    if (isProtected) options.platform.secrets.set("password", "new");
    test::ScriptedClient client(options);
    client.tapImage(startButton);
    EXPECT_THAT(client.takeRequests(), ElementsAre(isProtected ? R"(["login", "alan", "new"])"
                                                               : R"(["login", "alan", "old"])"));
    EXPECT_EQ(client.platform().userDefault("password"), "") << "no copy stays in the clear";
  }
}

TEST(Login, TheKeysStartInTheFirstEmptyFieldSoThatTypingAndEnterLogIn) {
  for (const bool remembered : {false, true}) {
    test::ClientOptions options;
    if (remembered) options.platform.defaults = Value::object({{"account", "alan"}});
    test::ScriptedClient client(options);
    client.wait(0.5);
    const auto press = [&](EditKey key) { client.engine().keyboard().target()->press(key); };
    client.type(remembered ? "sesame" : "alan");
    if (!remembered) {
      press(EditKey::Tab);
      client.type("sesame");
    }
    press(EditKey::Enter);
    EXPECT_THAT(client.takeRequests(), ElementsAre(R"(["login", "alan", "sesame"])"))
        << (remembered ? "a returning player" : "a newcomer");
  }
}

TEST(Login, TheStartButtonIsDeadUnderTheCreationScreen) {
  test::ScriptedClient client;
  client.logIn("alan", "sesame");
  client.takeRequests();
  client.receive("onCreate");
  client.receive("onCreate");

  EXPECT_FALSE(client.findText("密码"));
  client.tapImage(startButton);
  EXPECT_THAT(client.takeRequests(), ElementsAre());
}

TEST(Login, SceneEntryReleasesTheScreenAndCallsTheHooksOfIos) {
  test::ClientOptions options;
  options.platform.chosenKind = Platform::Kind::Ios;
  test::ScriptedClient client(options);
  client.enterScene(Value::object({{"area", 7}, {"level", 3}}));

  EXPECT_FALSE(client.engine().textures().contains(background));
  // The portrait reports the level once more.
  EXPECT_EQ(client.platform().hooks, Value::array({"setAccount", "setAccountName 阿岚",
                                                   "setGameServer 7", "setLevel 3", "setLevel 3"}));
}

TEST(Login, ALogoutLeavesNothingBehindWhetherLoadingOrWalking) {
  test::ScriptedClient client;
  // Once the screen has settled: it asks the keyring on its first step.
  client.wait(0.1);
  const size_t nodes = client.engine().nodeCount(), timers = client.engine().scheduler().size();

  client.beginSceneEntry();
  client.wait(0.1);
  client.game().logout();
  client.enterScene();
  client.enterScene();
  client.tap({800, 180});
  client.game().logout();
  client.wait(2);

  EXPECT_TRUE(client.findImage(background));
  EXPECT_EQ(client.engine().nodeCount(), nodes);
  EXPECT_EQ(client.engine().scheduler().size(), timers);
  EXPECT_EQ(client.engine().audio().music(), "");
}

}  // namespace
}  // namespace zumel

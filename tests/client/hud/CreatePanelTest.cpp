#include <gmock/gmock.h>

#include <set>

#include <fmt/format.h>

#include "clients/TestClient.h"
#include "engine/Engine.h"
#include "engine/Scancode.h"
#include "engine/TextField.h"

namespace zumel {
namespace {

using testing::ElementsAre;

struct CreatePanelTest : testing::Test {
  CreatePanelTest() {
    client.step();
    client.receive("onCreate");
  }

  TextField& name() { return *client.find<TextField>(); }
  void tap(const std::string& picture) { client.tapImage("res/ui/create/" + picture + ".png"); }

  test::ScriptedClient client;
};

TEST_F(CreatePanelTest, SendsTheTrimmedNameAndAnOpenJob) {
  client.saveGallery("CreatePanel");
  std::set<std::string> drawn;
  for (int i = 0; i < 20; ++i, tap("random01")) drawn.insert(name().text());
  EXPECT_GT(drawn.size(), 15);

  tap("32");
  client.saveGallery("CreatePanelWitch");
  tap("22");
  EXPECT_TRUE(client.shows("该角色即将开启"));

  name().setText("");
  tap("input");
  client.type(" 小 魔女二三四五六");
  tap("create01");
  EXPECT_THAT(client.takeRequests(), ElementsAre(R"(["create", "小 魔女二三四", 3])"));
}

TEST_F(CreatePanelTest, TheArrowsPickAJobAndEnterSetsOut) {
  const auto press = [&](Scancode key) {
    client.engine().keyChanged(key, true);
    client.engine().keyChanged(key, false);
  };
  press(Scancode::Down);
  EXPECT_TRUE(client.findImage("res/ui/create/info3.png"));
  press(Scancode::Up);
  press(Scancode::Up);
  press(Scancode::Enter);
  EXPECT_THAT(client.takeRequests(),
              ElementsAre(fmt::format(R"(["create", "{}", 3])", name().text())));
}

TEST_F(CreatePanelTest, RefusesEmptyAndForbiddenNames) {
  for (const auto& [text, toast] :
       {std::pair{"  ", "角色名不能为空"}, {"我是G M", "用户名不可用"}, {"a*b", "用户名不可用"}}) {
    name().setText(text);
    tap("create01");
    EXPECT_TRUE(client.shows(toast)) << text;
    client.wait(3.1);
  }
  EXPECT_THAT(client.takeRequests(), ElementsAre());
}

}  // namespace
}  // namespace zumel

/*
 * Plays the character creation screen, which the fixture brings up with onCreate, and checks what
 * it sends, where its parts stand and which names it refuses. Names are typed, drawn at random or
 * set directly, jobs are picked by picture or arrow key, and the outcome is read from the create
 * request or from a toast.
 */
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
  // The name is recorded before each tap, the one offered at the start included. The bound of 15
  // leaves room for a few repeats among 20 random draws.
  for (int i = 0; i < 20; ++i, tap("random01")) drawn.insert(name().text());
  EXPECT_GT(drawn.size(), 15);

  tap("32");
  client.saveGallery("CreatePanelWitch");
  tap("22");
  // The refused pick leaves the earlier one in force: the request below still carries job 3.
  EXPECT_TRUE(client.shows("该角色即将开启"));

  name().setText("");
  tap("input");
  client.type(" 小 魔女二三四五六");
  tap("create01");
  // Seven characters arrive: the leading space and 五六 are gone, the space inside the name stays.
  EXPECT_THAT(client.takeRequests(), ElementsAre(R"(["create", "小 魔女二三四", 3])"));
}

TEST_F(CreatePanelTest, TheFormAndTheJobsStandAtTheirPlaces) {
  const auto middle = [&](const std::string& picture) {
    const Node* node = client.findImage("res/ui/create/" + picture + ".png");
    // A missing picture gives a point off the stage, so the comparison fails with its name instead
    // of reading a null node.
    return node ? node->toStage()(node->size().center()) : Point{-1, -1};
  };
  const auto [w, h] = client.engine().winSize();
  const std::pair<const char*, Point> places[] = {
      {"input", {w / 2, 100}},          {"name", {w / 2 - 160, 100}},
      {"random01", {w / 2 + 160, 100}}, {"create01", {w / 2, 50}},
      {"11", {w - 150, h - 100}},       {"32", {w - 150, h - 250}},
      {"22", {w - 150, h - 400}},       {"avatar1", {w / 2 + 60, h / 2 + 45}},
      {"info1", {160, h - 250}},
  };
  for (const auto& [picture, place] : places) EXPECT_EQ(middle(picture), place) << picture;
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
  // Two Ups after the Down must come round to job 3 again. The name is the one that the form
  // offered itself.
  EXPECT_THAT(client.takeRequests(),
              ElementsAre(fmt::format(R"(["create", "{}", 3])", name().text())));
}

TEST_F(CreatePanelTest, RefusesEmptyAndForbiddenNames) {
  for (const auto& [text, toast] :
       {std::pair{"  ", "角色名不能为空"}, {"我是G M", "用户名不可用"}, {"a*b", "用户名不可用"}}) {
    name().setText(text);
    tap("create01");
    EXPECT_TRUE(client.shows(toast)) << text;
    // Waits for the toast to go. The last two names expect the same text, so a lingering toast
    // would let the third check pass by itself.
    client.wait(3.1);
  }
  EXPECT_THAT(client.takeRequests(), ElementsAre());
}

}  // namespace
}  // namespace zumel

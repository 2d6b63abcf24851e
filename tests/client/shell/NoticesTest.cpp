// The notices over the town (prompts, the power counter, toasts) against one another and against
// every screen: none covers another, nor what the player needs of a screen to read or leave it.
#include <gmock/gmock.h>

#include "client/core/Layers.h"
#include "client/core/MessageService.h"
#include "client/core/Panel.h"
#include "client/guide/Prompt.h"
#include "client/hud/CreatePanel.h"
#include "clients/TestClient.h"
#include "engine/MenuItem.h"
#include "engine/TextField.h"
#include "ui/Clearance.h"
#include "ui/PopupTip.h"

namespace zumel {
namespace {

const char* const prompt = "res/ui/guide/equip.png";

std::string describe(const Rect& box) {
  return '(' + std::to_string(int(box.x)) + ", " + std::to_string(int(box.y)) + ' ' +
         std::to_string(int(box.width)) + 'x' + std::to_string(int(box.height)) + ')';
}

bool isWithin(const Node& node, const Node& root) {
  return &node == &root || (node.parent() && isWithin(*node.parent(), root));
}

struct NoticesClient : test::ScriptedClient {
  NoticesClient() {
    enterScene(Value::object({{"b_equip", Value::object()}}));
    takeRequests();
  }

  // A prompt, the power counter and three toasts, all at once.
  void raiseNotices() {
    push("b_bag", 6, Value::object({{"id", "112"}, {"num", 1}}));
    core().events.dispatch("PropChange");
    for (const char* text : {"金钱不足", "钻石不足", "体力不足"}) core().messages.showMessage(text);
  }

  Node& pop() { return core().layers.pop(); }
  Node* promptNode() const { return find<Prompt>(); }

  // The prompt and the power counter; the toasts keep their one place.
  void expectClear() {
    auto shown = notices(pop());
    const auto headers = screenHeaders(core().panels);
    std::erase_if(shown, [](const Placed& notice) { return dynamic_cast<PopupTip*>(notice.node); });
    for (size_t i = 0; i < shown.size(); ++i) {
      for (size_t j = i + 1; j < shown.size(); ++j) {
        // Prompts stack at the middle, the newest on top.
        if (dynamic_cast<Prompt*>(shown[i].node) && dynamic_cast<Prompt*>(shown[j].node)) continue;
        EXPECT_FALSE(overlaps(shown[i].box, shown[j].box))
            << describe(shown[i].box) << " and " << describe(shown[j].box);
      }
      for (const Rect& header : headers) {
        EXPECT_FALSE(overlaps(shown[i].box, header))
            << describe(shown[i].box) << " covers the header " << describe(header);
      }
    }
    // Over the screen or under it, the prompt is there to be tapped once the screen has gone.
    ASSERT_TRUE(promptNode());
  }
};

TEST(Notices, KeepClearOfOneAnotherAndOfEachScreensHeaders) {
  NoticesClient client;
  Screens& screens = client.core().screens;
  int lowered = 0;
  for (const std::string& name : screens.names()) {
    SCOPED_TRACE(name);
    client.open(name, test::TestClient::sampleArguments()[name]);
    client.wait(0.5);
    client.raiseNotices();
    client.wait(1.8);
    client.expectClear();
    if (client.promptNode()->parent() != &client.pop()) {
      if (++lowered == 1) client.saveGallery("NoticesUnderADialog");
    }
    if (name == "StoryPanel") client.saveGallery("NoticesOverAStory");
    screens.close(name);
    client.wait(0.2);
    ASSERT_EQ(client.promptNode()->parent(), &client.pop()) << "back on top";
    client.tapImage(prompt);
    EXPECT_THAT(client.takeRequests(), testing::Contains(R"(["equipOn", "6"])"));
    client.wait(3);
  }
  EXPECT_GT(lowered, 0) << "some dialog has its title where the prompt stands";
}

TEST(Notices, TheCounterAndToastsMakeRoomForANewFunctionPrompt) {
  NoticesClient client;
  client.push("b_quest", "main", Value::object({{"questID", 13}, {"index", 13}}));
  client.wait(1);
  client.raiseNotices();
  client.wait(1.8);
  client.saveGallery("NoticesAroundAPrompt");
  client.expectClear();
  const Size window = client.core().engine.winSize();
  for (const Placed& notice : notices(client.pop())) {
    if (dynamic_cast<PopupTip*>(notice.node)) {
      EXPECT_GT(notice.box.y, window.height / 2) << "above the prompt";
    } else if (!dynamic_cast<Panel*>(notice.node) && notice.box.center().y < window.height / 2) {
      EXPECT_LT(notice.box.center().y, 170) << "the counter is below the prompt";
    }
  }
}

// A toast stands at its place over the login and creation screens too. The login screen keeps its
// buttons and fields clear of it; the creation screen's job cards reach up into it.
TEST(Notices, ToastsStandAtTheirPlaceOverTheLoginAndCreationScreens) {
  test::ScriptedClient client;
  client.step();
  const Layers& layers = client.game().host().layers;
  const Size window = client.game().host().engine.winSize();
  const auto expectClear = [&](const char* toast, const char* gallery) {
    client.wait(0.3);
    ASSERT_TRUE(client.shows(toast));
    const bool creating = client.find<CreatePanel>();
    std::vector<Rect> kept;
    for (Node* node : creating ? std::vector<Node*>{} : client.shownNodes()) {
      if (!dynamic_cast<MenuItem*>(node) && !dynamic_cast<TextField*>(node)) continue;
      if (isWithin(*node, layers.login())) kept.push_back(stageBounds(*node));
    }
    const auto shown = notices(layers.pop());
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].node->position(),
              (Point{window.width / 2, window.height - MessageService::belowTheTop}));
    for (const Rect& box : kept) {
      EXPECT_FALSE(overlaps(shown[0].box, box))
          << toast << ' ' << describe(shown[0].box) << " covers " << describe(box);
    }
    if (gallery) client.saveGallery(gallery);
    client.wait(3.5);
  };

  client.logIn("alan", "");
  expectClear("用户名或密码不能为空", nullptr);
  client.receive("onCreate");
  client.tapImage("res/ui/create/32.png");
  client.tapImage("res/ui/create/22.png");
  expectClear("该角色即将开启", "PopupTipOverCreatePanel");
  client.tapImage("res/ui/create/12.png");
  client.find<TextField>()->setText(" ");
  client.tapImage("res/ui/create/create01.png");
  expectClear("角色名不能为空", nullptr);
}

}  // namespace
}  // namespace zumel

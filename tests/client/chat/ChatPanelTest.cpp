/*
 * Works the chat panel as a player would, by tapping tabs, contacts and buttons, typing, and
 * letting server messages come in, and checks what is shown and what is sent. The fixture's player
 * has one friend, 5, who is online, and the panel opens on the world tab. Lines reach the screen
 * through the server's messages, own ones too: typing only produces a request. The last test
 * measures the layout in stage coordinates.
 */
#include "client/chat/ChatPanel.h"

#include <gmock/gmock.h>

#include "client/chat/ChatCells.h"
#include "client/chat/ChatFeature.h"
#include "clients/TestClient.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "ui/Pictures.h"

namespace zumel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

Value person(int id, const char* name, int job = 1) {
  return Value::object({{"id", id}, {"name", name}, {"job", job}});
}

struct ChatPanelTest : testing::Test {
  ChatPanelTest() {
    client.enterScene(Value::object(
        {{"id", "1"}, {"name", "我"}, {"b_friend", Value::object({{"5", person(5, "阿兰", 3)}})}}));
    // Sent after the record that brings friend 5, since it marks that contact as online. The
    // requests made by entering and opening are dropped at the end, so a test sees only its own.
    client.receive("onfOnline", Value::object({{"5", true}}));
    client.open("ChatPanel");
    client.takeRequests();
  }
  ChatPanel& panel() { return client.core().screens.get<ChatPanel>(); }
  // Only nodes that are shown count. A node that is no sprite gives a null cast and adds 0.
  size_t countImage(const std::string& path) {
    size_t count = 0;
    for (Node* node : client.shownNodes()) {
      const auto* sprite = dynamic_cast<Sprite*>(node);
      count += sprite && sprite->image() == path;
    }
    return count;
  }
  void world(int speaker, const char* name, const char* text) {
    // The message carries a batch of lines, so the single line sits in an outer array.
    client.receive("onTalk", Value::array({Value::array({1, person(speaker, name), text})}));
  }

  test::ScriptedClient client;
};

TEST_F(ChatPanelTest, TheWorldTalksAndOnlyTheWorldAndAnOpenFriendTakeLines) {
  world(2, "铁匠", "今天风真大");
  world(1, "我", "是啊");
  EXPECT_TRUE(client.shows("[铁匠]") && client.shows("今天风真大") && client.shows("[我]"));
  client.saveGallery("ChatPanel");

  // Tapping the border puts the typing into the input field; the enter picture then sends it.
  client.tapImage(uiPicture("chat", "border2"));
  client.type("大家好客服");  // a word of the filter's
  client.tapImage(uiPicture("chat", "enter"));
  // The filtered word is two characters long but turns into a single star.
  EXPECT_THAT(client.takeRequests(), ElementsAre(R"(["talk", 1, "大家好*"])"));

  // None of these tabs sends here: guild and strangers take no lines, and on the friends' tab no
  // friend is open yet. The x typed on each stays in the field.
  for (const char* tab : {"公会频道", "陌生人", "好友频道"}) {
    client.tapText(tab);
    client.tapImage(uiPicture("chat", "border2"));
    client.type("x");
    client.tapImage(uiPicture("chat", "enter"));
    EXPECT_THAT(client.takeRequests(), IsEmpty()) << tab;
  }

  client.tapText("阿兰");  // a friend, on the friends' tab
  EXPECT_TRUE(client.shows("删除好友") && client.shows("在线"));
  client.tapImage(uiPicture("chat", "border2"));
  client.type("系统");  // and a private line is filtered too
  client.tapImage(uiPicture("chat", "enter"));
  // The three x in front are the unsent ones from the tabs above: the draft outlasts a change of
  // tab, and the star stands for the word just typed.
  EXPECT_THAT(client.takeRequests(), ElementsAre(R"(["talkTo", "5", "xxx*"])"));
  // The own line appears with the server's reply, which names the contact and repeats the text.
  client.receive("onTalkToReply", "5", "xxx");
  EXPECT_TRUE(client.shows("[我]"));
  client.saveGallery("ChatPanelFriend");
}

TEST_F(ChatPanelTest, TabsThatAreNotLookedAtShowThatLinesCame) {
  client.tapText("好友频道");
  // Counted beforehand, so that the checks rest on the difference and not on how many hints the
  // panel shows anyway.
  const size_t hints = countImage(skin("hint"));
  world(2, "铁匠", "有人吗");
  client.receive("onTalkTo", person(6, "旅人"), "你好");
  EXPECT_EQ(countImage(skin("hint")), hints + 2);  // world and strangers
  EXPECT_FALSE(client.shows("有人吗"));

  client.tapText("世界频道");
  // Looking at the world tab takes away its hint and leaves the one for the strangers.
  EXPECT_EQ(countImage(skin("hint")), hints + 1);
  EXPECT_TRUE(client.shows("有人吗"));

  client.tapText("陌生人");
  EXPECT_TRUE(client.findImage("res/icon/common/msg.png"));
  client.tapText("旅人");
  // The mark belongs to the contact, not the tab: it is still there once the tab is open and goes
  // when the contact is tapped.
  EXPECT_FALSE(client.findImage("res/icon/common/msg.png"));
  EXPECT_TRUE(client.shows("你好") && client.shows("添加好友"));
  client.tapText("添加好友");
  EXPECT_THAT(client.takeRequests(), ElementsAre(R"(["addFriend", "6"])"));
  EXPECT_FALSE(client.shows("添加好友"));
  // The bar only goes away; what the server did is told, and only for whom the player asked.
  client.push("b_friend", "7", Value::object({{"id", "7"}, {"name", "路人"}, {"job", 2}}));
  // Both pushes look alike to the client. Only 6 was asked for with the button, so only 6 gets a
  // notice.
  client.push("b_friend", "6", Value::object({{"id", "6"}, {"name", "旅人"}, {"job", 1}}));
  client.wait(0.3);
  EXPECT_TRUE(client.shows("已添加好友 旅人"));
  EXPECT_FALSE(client.shows("已添加好友 路人"));
}

TEST_F(ChatPanelTest, ClosingKeepsTheTabAndTheLinesGoOnComing) {
  client.tapText("关闭");
  EXPECT_FALSE(client.core().screens.isOpen("ChatPanel"));
  // The panel is closed when this line comes, so on opening it has to show what was kept
  // meanwhile.
  world(2, "铁匠", "还在吗");
  client.open("ChatPanel");
  EXPECT_TRUE(client.shows("还在吗"));
  EXPECT_EQ(panel().currentIndex(), 1);
}

// The longest name that a character can have and the longest line that the server takes.
TEST_F(ChatPanelTest, LongNamesAndLinesEndWithinTheirRows) {
  // Sixteen times four characters make a line of 64.
  const std::string line = [] {
    std::string text;
    for (int i = 0; i < 16; ++i) text += "风很大啊";
    return text;
  }();
  world(2, "远方来的铁匠师傅", line.c_str());
  EXPECT_TRUE(client.shows("[远方来的铁匠师傅]") && client.shows("风很大啊风很大啊"));

  size_t rowLabels = 0;
  for (Node* node : client.shownNodes()) {
    auto* label = dynamic_cast<Label*>(node);
    Node* row = label ? label->parent() : nullptr;
    // Keeps only labels that sit directly in a chat row. For other nodes row is null, both casts
    // give null and the node is skipped.
    if (!dynamic_cast<ChatCell*>(row) && !dynamic_cast<ChatFaceCell*>(row)) continue;
    ++rowLabels;
    // Label and row each measure in their own coordinates, so both right edges are taken to the
    // stage before they are compared.
    const double right = label->toStage()(Point{label->width(), 0}).x;
    EXPECT_LE(right, row->toStage()(Point{row->width(), 0}).x) << label->text();
  }
  // Without this count the loop would pass even if it had found no label to measure.
  EXPECT_GE(rowLabels, 4u);

  // The unread mark stands clear of a name of any length.
  client.receive("onTalkTo", person(7, "远方来的旅人"), "你好");
  client.tapText("陌生人");
  // Builds the rectangle from two opposite corners, which holds for nodes that are moved or scaled
  // but not turned.
  const auto onStage = [](const Node& node) {
    const Point low = node.toStage()(Point{0, 0}),
                high = node.toStage()(Point{node.width(), node.height()});
    return Rect{low, Size{high.x - low.x, high.y - low.y}};
  };
  const Node* mark = client.findImage("res/icon/common/msg.png");
  ASSERT_TRUE(mark);
  // The mark is compared with the labels beside it under the same parent, hidden ones left out.
  for (const auto& node : mark->parent()->children()) {
    if (const auto* label = dynamic_cast<const Label*>(node.get()); label && label->shown()) {
      EXPECT_TRUE(onStage(*mark).intersection(onStage(*label)).empty()) << label->text();
    }
  }
}

}  // namespace
}  // namespace zumel

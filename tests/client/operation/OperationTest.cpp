/*
 * Checks how operation events travel from the onAct message through the model's pages to the tabs,
 * description and award tiers of OpPanel, and back as a claim request. Small builders number the
 * events, so a text such as 活动2 can be found on the screen by its id. The model is tested alone on
 * plain values, the panel through a scripted client that taps and reads what is shown. Events may
 * arrive before or after the panel opens, and both orders occur here.
 */
#include <gmock/gmock.h>

#include "client/operation/OpCell.h"
#include "client/operation/OperationLogic.h"
#include "client/operation/OperationModel.h"
#include "clients/TestClient.h"
#include "engine/Sprite.h"
#include "ui/Boxes.h"
#include "ui/ClaimButton.h"

namespace zumel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// An award tier: the value it is compared with, and one item that no check here reads.
Value tier(double value) {
  return Value::object(
      {{"value", value}, {"items", Value::array({Value::object({{"id", "953"}, {"num", 5}})})}});
}

// The default awards hold a single tier of 10 under the key 1. Tier keys are strings, and a claim
// sends them back as strings.
Value event(int id, int cmp = 2, Value awards = Value::object({{"1", tier(10)}})) {
  return Value::object({{"id", id},
                        {"name", "活动" + std::to_string(id)},
                        {"key", "level"},
                        {"cmp", cmp},
                        {"starts", "1月1日"},
                        {"ends", "1月7日"},
                        {"msg", "第" + std::to_string(id) + "个活动的说明"},
                        {"b_award", awards}});
}

// Ids run up to from + count - 1, so events(20, 3) gives 20, 21 and 22.
Value events(int from, int count) {
  Value list = Value::array({});
  for (int id = from; id < from + count; ++id) list.push(event(id));
  return list;
}

struct Operations : testing::Test {
  Operations() {
    client.enterScene(Value::object({{"level", 20}}));
    client.takeRequests();
  }
  // The pause gives the panel time to settle before the next check.
  void tap(std::string_view text) {
    client.tapText(text);
    client.wait(0.4);
  }

  test::ScriptedClient client;
};

TEST(OperationModel, CutsEachArrivalIntoPagesOfSevenAndAppends) {
  OperationModel model;
  model.addData(events(1, 9));
  model.addData(events(20, 3));
  model.addData(Value::array({}));
  // Nine events make pages of 7 and 2; the three that follow start a third page instead of filling
  // the second, and the empty arrival adds none.
  const auto& pages = model.getData();
  ASSERT_EQ(pages.size(), 3u);
  EXPECT_EQ(pages[0].size(), 7u);
  EXPECT_EQ(pages[1].size(), 2u);
  // The order counts within one arrival: event 9 is the ninth of the first, while event 20 starts
  // again at 1.
  EXPECT_EQ(pages[1][1]->order, "9");
  EXPECT_EQ(pages[2][0]->order, "1");
  // The flag belongs to the first event of an arrival, not of a page, so the second page has none
  // at its head.
  EXPECT_TRUE(pages[0][0]->selected && pages[2][0]->selected);
  EXPECT_FALSE(pages[1][0]->selected);

  const struct {
    int code;
    const char* sign;
  } signs[] = {{2, "≥"}, {-2, "≤"}, {0, "="}, {1, "＞"}, {-1, "＜"}, {5, ""}};
  for (const auto& [code, sign] : signs) EXPECT_EQ(OperationLogic::cmpInfo(code), sign) << code;
}

TEST_F(Operations, TheFirstEventShowsItsTiersFromTheLowestDown) {
  client.open("OpPanel");
  EXPECT_TRUE(client.shows("活动时间") && client.shows("活动描述"));
  EXPECT_FALSE(client.shows("领取"));

  // Key 11 lies past what the panel draws, so its ＜9 must not appear. The cmp of -1 gives the sign
  // ＜, and 100000 is written as 10万.
  const Value tiers =
      Value::object({{"1", tier(5)}, {"3", tier(100000)}, {"10", tier(7)}, {"11", tier(9)}});
  Value long1 = event(1, -1, tiers);
  long1.set("msg", std::string(40, '.') + std::string(800, 'x'));  // Far too long.
  Value first = Value::array({long1, event(2)});
  client.receive("onAct", first);
  // Marks tier 3 of event 1 as claimed, which is why ＜10万 reads 已领取 below.
  client.push("b_act", 1, Value::object({{"t", Value::object({{"3", 1}})}}));
  client.wait(0.4);
  client.saveGallery("OpPanel");
  EXPECT_TRUE(client.findText("1月1日  至  1月7日"));
  const Node* info = client.findText(std::string(40, '.') + std::string(800, 'x'));
  ASSERT_TRUE(info);
  EXPECT_EQ(info->size(), (Size{600, 200}));
  // Climbs from a tier's text to the ancestor that is 234 high. If there is none, list ends as
  // null and the assertion stops the test.
  const Node* list = client.findText("＜5");
  while (list && list->height() != 234) list = list->parent();  // The list of the tiers.
  ASSERT_TRUE(list);
  // Both stand in the box of 674 x 470; a description as long as this one ends under the tiers.
  const InnerBox* frame = nullptr;
  for (Node* node : client.shownNodes()) {
    if (auto* each = dynamic_cast<const InnerBox*>(node); each && each->size() == Size{674, 470})
      frame = each;
  }
  ASSERT_TRUE(frame) << "the box of time, description and tiers";
  // Compares opposite corners in stage coordinates, because positions within different parents
  // can't be compared directly.
  const auto inside = [&](const Node& node) {
    const auto corner = [](const Node& of) { return Point{of.width(), of.height()}; };
    const Point low = node.toStage()({0, 0}), high = node.toStage()(corner(node));
    const Point frameLow = frame->toStage()({0, 0}), frameHigh = frame->toStage()(corner(*frame));
    return low.x >= frameLow.x && low.y >= frameLow.y && high.x <= frameHigh.x &&
           high.y <= frameHigh.y;
  };
  EXPECT_TRUE(inside(*info));
  EXPECT_TRUE(inside(*list));
  EXPECT_TRUE(client.findText("＜5") && client.findText("＜10万") && client.findText("＜7"));
  EXPECT_FALSE(client.findText("＜9")) << "no tier 11";
  EXPECT_TRUE(client.findText("角色等级达到"));
  const double top = client.findText("＜5")->toStage()({0, 0}).y;
  // Stage y grows upwards, so the row nearer the top has the larger y.
  EXPECT_GT(top, client.findText("＜10万")->toStage()({0, 0}).y);
  // Each tier's own button: only the third has been claimed.
  for (const auto& [tier, caption] :
       {std::pair{"＜5", "领取"}, {"＜10万", "已领取"}, {"＜7", "领取"}}) {
    const auto* claim = client.findBeside<ClaimButton>(tier);
    ASSERT_TRUE(claim) << tier;
    EXPECT_EQ(claim->label().text(), caption) << tier;
  }

  client.tap(*client.findBeside<ClaimButton>("＜5"));
  client.wait(0.4);
  // The event's id goes out as a number, the tier as its string key.
  EXPECT_THAT(client.takeRequests(), ElementsAre(R"(["getOpAward", 1, "1"])"));
}

TEST_F(Operations, ThePlayersChoiceOutlivesAnotherDrawingOfTheTabs) {
  client.receive("onAct", events(1, 3));
  client.open("OpPanel");
  EXPECT_TRUE(client.findText("第1个活动的说明"));
  const auto nodes = client.shownNodes();
  EXPECT_EQ(std::ranges::count_if(nodes,
                                  [](const Node* node) {
                                    const auto* sprite = dynamic_cast<const Sprite*>(node);
                                    return sprite && sprite->image() == OpCell::backgroundImage;
                                  }),
            3)
      << "the slots without an event show no tab";
  tap("活动2");
  EXPECT_TRUE(client.findText("第2个活动的说明"));
  // An empty arrival adds no page but makes the open panel draw its tabs again. It must not fall
  // back to event 1, which the model marked as selected when it came.
  client.receive("onAct", Value::array({}));
  client.wait(0.4);
  EXPECT_TRUE(client.findText("第2个活动的说明")) << "the first one's flag was used up";
  client.core().screens.open("OpPanel");
  EXPECT_FALSE(client.core().screens.isOpen("OpPanel")) << "a toggle";
}

}  // namespace
}  // namespace zumel

/*
 * Drives the training page of the character sheet through a scripted client and reads back what it
 * shows and sends. The fixture enters a scene with saved and candidate values, opens the sheet and
 * taps through to the page, so each test starts there with no requests waiting. Tests then push
 * new records or tap buttons. They compare rows(), the label colours and takeRequests() with what
 * is expected.
 */
#include "client/growth/TrainPanel.h"

#include <gmock/gmock.h>

#include "clients/TestClient.h"
#include "engine/Label.h"
#include "ui/ValueLabels.h"

namespace zumel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;
using Row = std::pair<std::string, std::string>;

Value map(std::initializer_list<Value::Map::value_type> members) { return Value::object(members); }

struct TrainPanelTest : testing::Test {
  TrainPanelTest() {
    // Key 221 is only among the candidates, so the third row reads "0" for its saved value beside
    // "+4". Pet 2 is both owned and in battle, and its page is the one that turnPage() reaches.
    client.enterScene(map({
        {"level", 5},
        {"exp", 1200},
        {"b_train", map({{"112", 100}, {"211", 5}})},
        {"b_traint", map({{"112", 120}, {"211", 0}, {"221", 4}})},
        {"b_pet", map({{"2", map({{"level", 4}})}})},
        {"b_battlePet", map({{"2", map({{"id", "2"}})}})},
    }));
    // Drops what entering the scene has sent, so that a test's own takeRequests() holds what its
    // taps sent.
    client.takeRequests();
    client.open("CharPanel");
    client.tapText("培养");
  }

  // A text that is not found, or whose node is no Label, gives a default Color instead of a null
  // access.
  Color colorOf(std::string_view text) {
    const auto* label = dynamic_cast<Label*>(client.findText(text));
    return label ? label->color() : Color{};
  }
  // Each row of the page, attack to defence: the saved value and the candidate ("" for none).
  std::vector<Row> rows() const {
    const Node* page = client.find<TrainPanel>();
    // Climbs to the page or to the root. With no page open it is false for every node, and rows()
    // comes back empty.
    const auto onPage = [page](const Node* node) {
      while (node && node != page) node = node->parent();
      return page && node == page;
    };
    std::vector<Row> rows;
    // Counts the candidates apart from the rows: the first TrainLabel goes to the first saved
    // value, the second to the second. This holds whether the labels come in pairs or in two
    // blocks, as long as no candidate is drawn before its saved value. A middle label left out
    // would move the later ones up a row.
    size_t candidates = 0;
    for (Node* node : client.shownNodes()) {
      if (!onPage(node)) continue;
      if (const auto* saved = dynamic_cast<const PropertyLabel*>(node)) {
        rows.emplace_back(saved->value(), "");
      } else if (const auto* candidate = dynamic_cast<const TrainLabel*>(node)) {
        if (candidates < rows.size()) rows[candidates++].second = candidate->text().text();
      }
    }
    return rows;
  }
  void turnPage() {
    client.drag({400, 400}, {100, 400});
    client.wait(0.4);
  }

  test::ScriptedClient client;
};

TEST_F(TrainPanelTest, ShowsPricesSavedValuesAndTheCandidateAsSoonAsItOpens) {
  EXPECT_THAT(client.texts(),
              IsSupersetOf({"普通培养", "5000", "金币", "加强培养", "2", "白金培养", "10",
                            "至尊培养", "100", "钻石", "原属性", "新属性", "保存", "取消"}));
  EXPECT_THAT(rows(), ElementsAre(Row{"100", "+120"}, Row{"5", "+0"}, Row{"0", "+4"}));
  // The count takes whole texts, so 普通培养 and its neighbours do not add to it.
  EXPECT_EQ(std::ranges::count(client.texts(), "培养"), 1) << "only the sheet's button";
  EXPECT_EQ(colorOf("+120"), ColorConfig::green);
  EXPECT_EQ(colorOf("+0"), ColorConfig::red) << "below the saved 5";
  EXPECT_EQ(colorOf("+4"), ColorConfig::green);
  client.saveGallery("TrainPanel");
}

TEST_F(TrainPanelTest, EqualIsRedAndAllZeroIsNotPending) {
  // The push replaces the whole map: 221 is gone from it, and the third row loses its candidate. A
  // candidate equal to the saved value is no gain, hence red.
  client.push("b_traint", map({{"112", 100}, {"211", 5}}));
  EXPECT_THAT(rows(), ElementsAre(Row{"100", "+100"}, Row{"5", "+5"}, Row{"0", ""}));
  EXPECT_EQ(colorOf("+100"), ColorConfig::red);
  EXPECT_EQ(colorOf("+5"), ColorConfig::red);
  EXPECT_FALSE(client.shows("+4")) << "not in the map";

  // A zero beside other values is shown as "+0", as in the fixture's data. Zeros alone mean that
  // nothing waits to be saved.
  client.push("b_traint", map({{"112", 0}, {"211", 0}, {"221", 0}}));
  EXPECT_THAT(client.texts(), Not(testing::Contains(testing::StartsWith("+"))));
  EXPECT_THAT(rows(), ElementsAre(Row{"100", ""}, Row{"5", ""}, Row{"0", ""}));
  EXPECT_FALSE(client.shows("保存"));
}

TEST_F(TrainPanelTest, ButtonsSendForWhoeverIsShownAndPutTrainingBackAtOnce) {
  client.tapText("保存");
  EXPECT_FALSE(client.shows("保存")) << "before any answer";
  // The third kind of training is chosen here, and the choice outlasts the page: the pet's request
  // further down carries "3" as well.
  client.tapText("白金培养");
  client.tapText("培养");
  EXPECT_THAT(client.takeRequests(), ElementsAre(R"(["saveTrain"])", R"(["train", "3"])"));

  turnPage();
  EXPECT_THAT(rows(), ElementsAre(Row{"0", ""}, Row{"0", ""}, Row{"0", ""})) << "never trained";
  // A pet's candidates come under b_trainpt and its saved values under b_trainp, both by the pet's
  // id.
  client.push("b_trainpt", "2", map({{"112", 30}}));
  EXPECT_THAT(rows(), ElementsAre(Row{"0", "+30"}, Row{"0", ""}, Row{"0", ""}));
  client.tapText("取消");
  client.push("b_trainp", "2", map({{"112", 30}}));
  EXPECT_EQ(rows().front().first, "30");
  client.tapText("培养");
  EXPECT_THAT(client.takeRequests(),
              ElementsAre(R"(["petCancelTrain", "2"])", R"(["petTrain", "2", "3"])"));

  // No push has emptied b_traint since the save was tapped, so turning back shows the 120 again.
  client.drag({100, 400}, {400, 400});
  client.wait(0.4);
  EXPECT_EQ(rows().front(), Row("100", "+120")) << "the character's is still pending";
  EXPECT_TRUE(client.shows("保存"));
}

}  // namespace
}  // namespace zumel

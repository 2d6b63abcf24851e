// The first visits of the growth screens from the menu, each led to its end and back to the quests.
#include <gmock/gmock.h>

#include "client/guide/GuideClient.h"
#include "client/skill/SkillPanel.h"

namespace zumel {
namespace {

// One stop of the guide: the node it should point at and the text it should show there.
struct Step {
  const char* anchor;  // "" for the skill screen's second cell.
  const char* label;
};

// A lesson as the menu starts it. The type is also the key of its progress in b_guide, so it must
// match what the client reads there.
struct Tutorial {
  const char* handler;
  const char* type;
  std::vector<Step> steps;
};

// The steps are in the order the guide takes them. A tap on one may open the screen that holds the
// next, as when ulti goes from UltiResPanel to UltiPanel.
const Tutorial tutorials[] = {
    {"openSkillPanel",
     "skill",
     {{"", "选择技能"},
      {"SkillPanel.advanceBtn", "点击升级"},
      {"SkillPanel.panel.closeBtn", "关闭界面"}}},
    {"openUltiResPanel",
     "ulti",
     {{"UltiResPanel.btn1", "寻找元素"},
      {"UltiResPanel.ultiBtn", "培养必杀"},
      {"UltiPanel.advanceBtn", "点击升级"},
      {"UltiPanel.panel.closeBtn", "关闭界面"}}},
    {"openRidePanel",
     "ride",
     {{"RidePanel.trainBtn1", "点击培养"}, {"RidePanel.panel.closeBtn", "关闭界面"}}},
    {"openStarPanel",
     "holywar",
     {{"HolywarPanel.lightBtn", "点亮星座"}, {"HolywarPanel.panel.closeBtn", "关闭界面"}}},
};

TEST(GrowthTutorials, LeadThroughTheirScreensBackToTheQuestsOnce) {
  for (const Tutorial& tutorial : tutorials) {
    SCOPED_TRACE(tutorial.type);
    const Value tracks = Value().set(1, 0).set(2, 0).set(3, 0).set(4, 0).set(5, 0);
    // Each lesson gets a fresh client, so progress from one cannot carry over to the next. The
    // player has a level and some of each currency for the lessons to spend.
    test::GuideClient client(Value::object({{"level", 12},
                                            {"skillMoney", 100},
                                            {"dragonNum", 1},
                                            {"dragonMoney", 100},
                                            {"holyMoney", 100},
                                            {"b_holywar", tracks}}));
    client.core().menuHandlers.call(tutorial.handler);
    client.wait(0.5);
    client.saveGallery(std::string("tutorial/") + tutorial.type);
    for (const auto& [anchor, label] : tutorial.steps) {
      // Looked up anew at each step, after the wait, since the screen with this anchor may have
      // opened only through the previous tap.
      Node* target = *anchor ? client.anchor(anchor)
                             : client.core().screens.get<SkillPanel>().cells().getCell(2);
      ASSERT_EQ(client.pointedAt(), target) << label;
      EXPECT_TRUE(client.findText(label));
      client.tap(*target);
      client.wait(0.5);
    }
    EXPECT_EQ(client.pointedAt(), client.anchor("QuestTrace.questButton"));

    // The recorded index is one past the last step: the skill lesson has three steps, so 4 is
    // pushed.
    const int steps = static_cast<int>(tutorial.steps.size()) + 1;
    client.push("b_guide", tutorial.type, Value().set("index", steps));  // As the server has it.
    client.core().menuHandlers.call(tutorial.handler);
    client.wait(0.5);
    // Calling the handler again must not restart the lesson, so the pointer stays on the quest
    // button instead of going to the first step.
    EXPECT_EQ(client.pointedAt(), client.anchor("QuestTrace.questButton")) << "the lesson is done";
    // Closes the open screens from the last one back. The loop relies on close() taking the panel
    // off the list, and the cast throws if an entry is not a Panel.
    while (!client.core().panels.openList().empty()) {
      dynamic_cast<Panel&>(*client.core().panels.openList().back().get()).close();
    }
    client.wait(0.5);
    EXPECT_EQ(client.pointedAt(), client.anchor("QuestTrace.questButton")) << "it is done";
  }
}

}  // namespace
}  // namespace zumel

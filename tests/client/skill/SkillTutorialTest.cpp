#include <gmock/gmock.h>

#include "client/guide/GuideClient.h"
#include "client/skill/SkillPanel.h"

namespace zumel {
namespace {

TEST(SkillTutorial, LeadsThroughAnAdvanceAndBackToTheQuestsOnce) {
  test::GuideClient client(Value::object({{"level", 2}, {"skillMoney", 100}}));
  const auto& cells = client.core().screens.get<SkillPanel>().cells();
  const auto follow = [&](Node* target, const char* label) {
    ASSERT_EQ(client.pointedAt(), target) << label;
    EXPECT_TRUE(client.findText(label));
    client.tap(*target);
    client.wait(0.5);
  };
  client.core().menuHandlers.call("openSkillPanel");
  client.wait(0.5);
  client.saveGallery("tutorial/skill");
  follow(cells.getCell(2), "选择技能");
  follow(client.anchor("SkillPanel.advanceBtn"), "点击升级");
  follow(client.anchor("SkillPanel.panel.closeBtn"), "关闭界面");
  EXPECT_EQ(client.pointedAt(), client.anchor("QuestTrace.questButton"));
  EXPECT_THAT(client.takeRequests(), testing::Contains(R"(["advanceSkill", 2])"));

  client.push("b_guide", "skill", Value().set("index", 4));  // As the server has stored it.
  client.core().menuHandlers.call("openSkillPanel");
  client.wait(0.5);
  EXPECT_NE(client.pointedAt(), cells.getCell(2)) << "the tutorial is done";
}

}  // namespace
}  // namespace zumel

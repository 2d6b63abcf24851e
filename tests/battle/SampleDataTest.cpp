// The sample game's battle tables refer to each other by id in many columns, most of which only a
// rare moment of some fight would ever read.
#include <gmock/gmock.h>

#include <set>

#include "base/StringUtil.h"
#include "battle/ai/AIManager.h"
#include "support/Fixtures.h"

namespace zumel::battle {
namespace {

const Template& templates() { return test::sampleContent().templates; }

TEST(SampleBattleData, EveryReferenceHasItsRow) {
  // Each entry names a table, its referring columns separated by spaces, and the table in which
  // their ids must be found. A new column that holds ids needs a place here, or its references go
  // unchecked.
  const std::tuple<const char*, const char*, const char*> references[] = {
      {"BattleClass", "skillId forward dazhao1 s1 s2 s3 s4 s5 s6 s7 s8 s9 s10 s11 s12", "Skill"},
      {"Pet", "aSkill1 skillList", "Skill"},
      {"Enemy", "skillList", "Skill"},
      {"Enemy", "cid", "Creature"},
      {"EnemyList", "foe1 foe2 foe3 foe4 foe5", "Enemy"},
      {"EnemyList", "battlefieldID", "BattleField"},
      {"Creature", "StandSkill", "Skill"},
      {"Skill", "base next bullet", "Skill"},
      {"Skill", "span1 span2", "SubSkill"},
      {"Skill", "path", "BattlePath"},
      {"Skill", "buffID1", "Buff"},
      {"Skill",
       "costFunction beforeFunction actionFunction afterFunction endFunction groundScript script1 "
       "script2 script3",
       "BattleScript"},
      {"SubSkill", "valueFunction propFunc", "BattleScript"},
      {"BattleScript", "pre", "Buff"},
      {"Buff",
       "lifeScript beforeAdd addScript removeScript tickScript hitScript hurtScript tickHurtScript "
       "beforeMove beforeAction",
       "BattleScript"},
  };
  for (const auto& [table, columns, target] : references) {
    for (const Row* row : templates().getTemplate(table)) {
      for (const std::string& column : split(columns, " ")) {
        // An absent cell refers to nothing and is fine. A cell that is there may list several ids,
        // so "a|b" needs a row for both a and b.
        if (!row->has(column)) continue;
        for (const Id& id : split(row->text(column), "|")) {
          // Goes on after a failure, so one run names all the broken references.
          EXPECT_TRUE(templates().find(target, id)) << table << ' ' << row->id() << ' ' << column;
        }
      }
    }
  }
}

// A span outside the frames in which its figure strikes would never hit anything.
TEST(SampleBattleData, SpansOfJobsAndProjectilesMeetTheirAttackRectangles) {
  const BattleRes& index = test::sampleContent().battleRes();
  for (const Row* skill : templates().getTemplate("Skill")) {
    // A skill without a name counts as a projectile and has its figure in another folder. For the
    // others the first character of the id tells the job, so skill ids must not be empty.
    const bool projectile = !skill->has("name");
    const char job = skill->id().front();
    // Skills whose first character is not the id of a job are passed over.
    if (!projectile && !templates().find("BattleClass", Id(1, job))) continue;
    SCOPED_TRACE(skill->id());
    const std::string folder = projectile ? "res/battle/i/" : fmt::format("res/battle/c/{}/", job);
    const ActionFiles* files = index.getConfig(folder)->find(skill->text("res"));
    // Ends the whole test, since `files` is dereferenced below. Skills later in the table are then
    // not looked at.
    ASSERT_TRUE(files);
    if (!skill->has("span1")) continue;
    const AnimationRecord& animation = *index.get(folder + files->body);
    // The first frame that can strike is the one after `low`, so low=5 looks at frame 6.
    const int first = templates().get("SubSkill", skill->text("span1"))->integer("low") + 1;
    EXPECT_FALSE(animation.attRect.at(first).empty());
    // The last frame before the closing phase. With 9 frames, numbered from 0, and after=3 this is
    // frame 5.
    EXPECT_FALSE(
        animation.attRect.at(animation.frameCount() - 1 - skill->integer("after")).empty());
  }
}

TEST(SampleBattleData, TreesLoadAndUseEveryNodeKind) {
  AIManager manager(test::sampleContent().files, templates());
  std::set<NodeKind> kinds;
  // A lambda cannot name itself, so it is passed along as `self`. The return type must be written
  // out, because the body calls itself before it could be deduced.
  const auto collect = [&](const auto& self, const NodeData& node) -> void {
    kinds.insert(node.kind);
    for (const NodeData& child : node.subNodes) self(self, child);
  };
  // A set, as many enemies may share a tree and each needs loading once.
  std::set<std::string> names = {AIManager::petAI};
  for (const Row* enemy : templates().getTemplate("Enemy")) names.insert(enemy->text("ai"));
  for (const std::string& name : names) {
    const BattleTree& tree = manager.getAI(name);
    collect(collect, tree.file.top);
    for (const Operation& operation : tree.operations) {
      if (operation.op != Operation::Op::Attack) continue;
      EXPECT_TRUE(manager.getSkillSpan(operation.id)) << name;
    }
  }
  // RootNode's number serves as the count of the kinds declared before it. A kind added ahead of
  // it raises the expected size, and the test then fails until some sample tree uses that kind.
  EXPECT_EQ(kinds.size(), static_cast<size_t>(NodeKind::RootNode));
}

}  // namespace
}  // namespace zumel::battle

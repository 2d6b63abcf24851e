/*
 * Joins two sources on every call: the tables say what a job offers, and the player's record says
 * what is learned and loaded. The generate functions start from the job's slots and fill in levels
 * through levelOf. Advancing a skill rests on getCost, which prices the level to be reached, so
 * callers pass the present level plus one. The damage factor is a separate path that reads the
 * tables alone.
 */
#include "rules/LearnSkillLogic.h"

#include <algorithm>

#include "base/StringUtil.h"
#include "data/Template.h"
#include "rules/PlayerRecord.h"

namespace zumel {
namespace {

constexpr int spansPerSkill = 5;

}  // namespace

// The list keeps its full length even for an unknown job, so a slot's index stays its number minus
// one.
std::vector<SkillSlot> LearnSkillLogic::getSkillList(const Key& job) const {
  std::vector<SkillSlot> slots(classSkills);
  const Row* row = templates_.get("BattleClass", job);
  for (int slot = 1; row && slot <= classSkills; ++slot) {
    slots[slot - 1] = {row->text(numbered("s", slot)), row->integer(numbered("l", slot))};
  }
  return slots;
}

std::vector<UltiSlot> LearnSkillLogic::getUltiList(const Key& job) const {
  std::vector<UltiSlot> slots(ultiSlots);
  const Row* row = templates_.get("BattleClass", job);
  for (int slot = 1; row && slot <= ultiSlots; ++slot) {
    const std::string column = numbered("dazhao", slot);
    if (row->has(column)) slots[slot - 1].skillId = row->text(column);
  }
  return slots;
}

// Levels are filled in before the loaded skills are appended, so that each loaded entry is copied
// with its level.
std::vector<SkillSlot> LearnSkillLogic::generateSkillDataList() const {
  std::vector<SkillSlot> slots = getSkillList(player_.get("job"));
  for (SkillSlot& slot : slots) slot.level = levelOf("b_skill", slot.skillId);
  for (const Id& skillId : getActiveSkillList()) {
    const auto loaded = std::ranges::find(slots, skillId, &SkillSlot::skillId);
    // The conditional makes a temporary copy, so growing the vector cannot disturb the element
    // being pushed. A loaded skill that the job lacks still adds a blank entry, which keeps loaded
    // slot 2 at place 12 + 2 = 14.
    slots.push_back(loaded == slots.end() ? SkillSlot{} : *loaded);
  }
  return slots;
}

std::vector<UltiSlot> LearnSkillLogic::generateUltiDataList() const {
  std::vector<UltiSlot> slots = getUltiList(player_.get("job"));
  int number = 0;
  for (UltiSlot& slot : slots) {
    slot.level = levelOf("b_ulti", slot.skillId);
    // Counting starts at 1, so an activeUlti of 0 marks no slot.
    slot.active = ++number == player_.integer("activeUlti");
  }
  return slots;
}

std::optional<double> LearnSkillLogic::getCost(const Key& skillId, int level) const {
  const Row* skill = templates_.get("Skill", skillId);
  const Row* costs = templates_.find("SkillStrengthen", level);
  if (!skill || !costs) return std::nullopt;
  // The skill names its own price column: a "str" of 2 reads "str2" in the row of the level.
  return costs->number("str" + skill->text("str"));
}

bool LearnSkillLogic::canAdvance(const SkillSlot& slot) const {
  const int level = slot.level.value_or(0);
  // A skill may rise as far as the player's level: at player level 10, a skill at 9 passes and one
  // at 10 does not.
  if (slot.skillId.empty() || player_.level() < slot.learnLevel || player_.level() <= level) {
    return false;
  }
  const auto cost = getCost(slot.skillId, level + 1);
  return cost && player_.number("skillMoney") >= *cost;
}

bool LearnSkillLogic::hasSkillCanAdvance() const {
  for (const auto& [skillId, learned] : player_.get("b_skill").map()) {
    const int level = learned["level"].integer();
    if (level >= player_.level()) continue;
    const auto cost = getCost(skillId, level + 1);
    if (cost && player_.number("skillMoney") > *cost) return true;
  }
  return false;
}

double LearnSkillLogic::getHurtParam(const Key& skillId) const {
  double factor = sumOfHits(skillId);
  if (const Row* skill = templates_.get("Skill", skillId); skill && skill->has("bullet")) {
    // Projectiles are rows of "Skill" too, but are followed one step only: a projectile's own
    // "bullet" is not read.
    for (const Id& bullet : split(skill->text("bullet"), "|")) factor += sumOfHits(bullet);
  }
  return factor;
}

LearnSkillLogic::Loaded LearnSkillLogic::getActiveSkillList() const {
  return getActiveSkillListByData(player_.get("b_activeSkill"));
}

LearnSkillLogic::Loaded LearnSkillLogic::getActiveSkillListByData(const Value& activeSkills) {
  Loaded loaded;
  for (int slot = 1; slot <= loadedSkills; ++slot) {
    loaded[slot - 1] = activeSkills[numbered("skill", slot)].text();
  }
  return loaded;
}

std::optional<Id> LearnSkillLogic::getUltiId() const {
  for (const UltiSlot& slot : generateUltiDataList()) {
    if (slot.active && !slot.skillId.empty()) return slot.skillId;
  }
  return std::nullopt;
}

std::optional<int> LearnSkillLogic::levelOf(std::string_view container, const Id& skillId) const {
  const Value& learned = player_.get(container, skillId);
  return learned.isNull() ? std::nullopt : std::optional(learned["level"].integer());
}

double LearnSkillLogic::sumOfHits(const Key& skillId) const {
  double factor = 0;
  const Row* skill = templates_.get("Skill", skillId);
  for (int span = 1; skill && span <= spansPerSkill; ++span) {
    const std::string column = numbered("span", span);
    const Row* hit = skill->has(column) ? templates_.get("SubSkill", skill->text(column)) : nullptr;
    if (!hit || !hit->has("valueFunction")) continue;
    if (const Row* script = templates_.get("BattleScript", hit->text("valueFunction"))) {
      // Hits of var3 1.5 with maxChain 2 and var3 0.5 with maxChain 1 give 3 + 0.5 = 3.5.
      factor += script->number("var3") * hit->number("maxChain");
    }
  }
  return factor;
}

}  // namespace zumel

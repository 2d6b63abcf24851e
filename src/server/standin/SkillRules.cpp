/*
 * Works on two parts of the record: b_skill holds the learned skills with their levels, and
 * b_activeSkill holds which skill lies on which battle button. LearnSkillLogic derives the list of
 * slots from the record, and the methods here check a request against that list before they write.
 * Learning a skill and raising it are the same request. A confirmation goes out only after the
 * method has returned without a refusal.
 */
#include "server/standin/SkillRules.h"

#include <algorithm>

#include "net/rpc/Skill.h"
#include "rules/LearnSkillLogic.h"

namespace zumel::server {
namespace {

void setLevel(Player& player, const Id& skillId, int level) {
  player.set("b_skill", skillId, Value::object({{"id", skillId}, {"level", level}}));
}

}  // namespace

SkillRules::SkillRules(World& world) : Rules(world) {
  when(world.created, [this](Player& player) { teachFirst(player); });
  on(RPC::advanceSkill, [this](Player& player, int slot) {
    advance(player, slot);
    player.send(RPC::onAdvanceSkill);
  });
  on(RPC::loadSkill, [this](Player& player, const Id& skillId) {
    load(player, skillId);
    player.send(RPC::onLoadSkill, skillId);
  });
  on(RPC::unloadSkill, [this](Player& player, const Id& skillId) {
    unload(player, skillId);
    player.send(RPC::onUnloadSkill, skillId);
  });
}

void SkillRules::teachFirst(Player& player) const {
  const Id first = LearnSkillLogic(templates(), player.record()).generateSkillDataList()[0].skillId;
  // The skill must be entered first, since load() refuses one that is not in b_skill.
  setLevel(player, first, 1);
  load(player, first);
}

void SkillRules::advance(Player& player, int slot) const {
  const LearnSkillLogic skills(templates(), player.record());
  const std::vector<SkillSlot> slots = skills.generateSkillDataList();
  // Slots are counted from 1, the list from 0, so slot 3 reads slots[2]. The range is tested
  // before the element is read.
  require(slot >= 1 && slot <= std::ssize(slots) && !Row::isNull(slots[slot - 1].skillId));
  const SkillSlot& skill = slots[slot - 1];
  // A skill not yet learned has no level and counts as 0, so its first advance brings it to 1.
  const int level = skill.level.value_or(0) + 1;
  require(player.record().level() >= skill.learnLevel, "10");
  // A skill's level cannot pass the player's: at player level 12, the step from 12 to 13 is
  // refused.
  require(player.record().level() >= level, "503");

  const auto cost = skills.getCost(skill.skillId, level);
  // No cost for the next level means that it cannot be bought.
  require(cost.has_value(), "407");
  require(player.hasEnoughProp(*cost, "skillMoney"), "502");
  player.add("skillMoney", -*cost);
  setLevel(player, skill.skillId, level);
}

// With no button free, the skill takes that of the most basic one.
void SkillRules::load(Player& player, const Id& skillId) const {
  require(player.record().get("b_skill").has(skillId), "505");
  const LearnSkillLogic skills(templates(), player.record());
  // A skill already on a button is left there, and the request still counts as done.
  if (std::ranges::count(skills.getActiveSkillList(), skillId)) return;

  const std::vector<SkillSlot> slots = skills.generateSkillDataList();
  // The last loadedSkills entries of the list stand for the buttons. The lowest learnLevel decides
  // which one is used, and the first of them if several are equal.
  const auto buttons = std::span(slots).last(LearnSkillLogic::loadedSkills);
  const auto button = std::ranges::min_element(buttons, {}, &SkillSlot::learnLevel);
  // Positions count from 0 and the stored names from 1, so the button at position 2 is written as
  // "skill3".
  player.set("b_activeSkill", "skill" + std::to_string(button - buttons.begin() + 1), skillId);
}

void SkillRules::unload(Player& player, const Id& skillId) const {
  const auto loaded = LearnSkillLogic(templates(), player.record()).getActiveSkillList();
  const auto button = std::ranges::find(loaded, skillId);
  // An emptied button holds "", so an empty id could match it and has to be refused separately.
  require(!skillId.empty() && button != loaded.end());
  player.set("b_activeSkill", "skill" + std::to_string(button - loaded.begin() + 1), "");
}

}  // namespace zumel::server

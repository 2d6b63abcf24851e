/*
 * Looks through the job's skill slots on a level event for the first skill that is within reach
 * and not yet owned, and puts a prompt for it on the pop layer. A tap on the prompt reports the
 * slot's number, sends the requests unless that skill was already asked for, and then runs the
 * quest trace. The prompts write to the one set of asked skills that the logic owns, and the next
 * level event empties it.
 */
#include "client/guide/SkillTipLogic.h"

#include "client/core/EventNames.h"
#include "client/core/Layers.h"
#include "client/guide/EventNames.h"
#include "client/guide/Prompt.h"
#include "client/quest/QuestTrace.h"
#include "data/PathConfig.h"
#include "engine/Sprite.h"
#include "net/rpc/Skill.h"
#include "rules/LearnSkillLogic.h"

namespace zumel {
namespace {

class PopupSkill : public Prompt {
 public:
  PopupSkill(QuestTrace& trace, std::set<Id>& asked, const Row& skill, int slot)
      : Prompt(trace.core(), &Prompts::newSkill, "skill"),
        trace_(trace),
        asked_(asked),
        skill_(skill),
        slot_(slot) {
    add<Sprite>(PathConfig::skillIcon(skill.text("icon"))).at(0, -8);
  }

 private:
  void close() override {
    // The members are still read below; dismiss() holds a shared pointer that keeps the prompt
    // alive until close() returns.
    removeFromParent();
    core().events.dispatch(EventConfig::SkillPromptTapped, {slot_});
    // Each level brings a prompt of its own, and a second one must not buy a second level.
    if (!player().get("b_skill").has(skill_.id()) && asked_.insert(skill_.id()).second) {
      request(RPC::advanceSkill, slot_);
      request(RPC::loadSkill, skill_.id());
    }
    // Runs whether or not anything was requested.
    trace_.trace();
  }

  QuestTrace& trace_;
  std::set<Id>& asked_;
  const Row& skill_;
  int slot_;
};

}  // namespace

SkillTipLogic::SkillTipLogic(Core& core, QuestTrace& trace) : Module(core), trace_(trace) {
  watch(EventConfig::level, [this] {
    asked_.clear();
    showSkillTip();
  });
}

void SkillTipLogic::showSkillTip() {
  const auto slots = LearnSkillLogic(templates(), player()).getSkillList(player().get("job"));
  for (int number = 0; const SkillSlot& slot : slots) {
    // Counts skipped slots too, so with slots 1 and 2 owned the prompt carries 3.
    ++number;
    if (Row::isNull(slot.skillId) || slot.learnLevel > player().level()) continue;
    if (player().get("b_skill").has(slot.skillId)) continue;
    if (const Row* skill = templates().get("Skill", slot.skillId)) {
      core().layers.pop().add<PopupSkill>(trace_, asked_, *skill, number);
    }
    // Stops at the first candidate even if its template is not found, so one call makes at most
    // one prompt.
    return;
  }
}

}  // namespace zumel

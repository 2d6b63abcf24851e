/*
 * Builds the list of slots that touches and keys are matched against, and gives a button to each
 * skill slot whose row is found. Energy, cooldowns and pauses then go through the slots to their
 * buttons, and skip slots that have none. The list is filled only in the constructor, so pointers
 * from slot() stay good as long as the pad is neither copied nor destroyed.
 */
#include "client/fight/SkillPad.h"

#include <algorithm>

#include "client/fight/SkillButton.h"
#include "data/PathConfig.h"
#include "data/Template.h"
#include "engine/Engine.h"
#include "engine/Sprite.h"

namespace zumel {
namespace {

double energyCost(const Template& templates, const Row& skill) {
  if (!skill.has("costFunction")) return 0;
  const Row* script = templates.get("BattleScript", skill.text("costFunction"));
  // The script holds the change in energy, so a `var2` of -30 is a cost of 30. A skill without a
  // cost function, or whose script is not found, costs nothing.
  return script ? -script->number("var2") : 0;
}

}  // namespace

SkillPad::SkillPad(Engine& engine, const Template& templates, const Skills& skills)
    : NodeOf(engine) {
  add<Sprite>("res/others/attackUp.png");
  // The attack has no button of its own, as its picture is the pad's background; it is thus never
  // greyed or swept.
  slots_.push_back({.place = Place::Attack, .skill = skills.attack, .radius = 70});

  enum class Kind { Ordinary, Ultimate };
  const auto addSlot = [&](Place place, const Id& id, Point position, Kind kind = Kind::Ordinary) {
    // The slot is added before its skill is looked up, so an empty place can still be held. Its
    // reference is good only until the next slot is added.
    Slot& slot = slots_.emplace_back(Slot{place, id, position});
    const Row* skill = id.empty() ? nullptr : templates.get("Skill", id);
    if (!skill) return;
    const std::string frame = kind == Kind::Ultimate
                                  ? "res/icon/battle/dazhao" + PathConfig::iconFormat
                                  : "res/others/bottom.png";
    const std::string icon = PathConfig::skillIcon(skill->text("icon"));
    slot.button = &add<SkillButton>(frame, icon).at(position);
    // The ultimate keeps a cost of 0, so energy never greys it while that is not negative.
    if (kind == Kind::Ordinary) slot.cost = energyCost(templates, *skill);
  };
  addSlot(Place::Skill1, skills.active[0], {-140, -15});
  addSlot(Place::Skill2, skills.active[1], {-100, 100});
  addSlot(Place::Skill3, skills.active[2], {15, 140});
  if (!skills.ultimate.empty()) {
    addSlot(Place::Ultimate, skills.ultimate, {15, 270}, Kind::Ultimate);
  }
  // A job without a forward skill has no fourth entry, and so nothing to hold there.
  if (!skills.forward.empty()) {
    // Measured from the pad, this moves left as the screen widens: at a width of 960, x is -815.
    addSlot(Place::Forward, skills.forward, {145 - engine.winSize().width, 190});
  }
}

const SkillPad::Slot* SkillPad::slot(Place place) const {
  const auto found = std::ranges::find(slots_, place, &Slot::place);
  return found != slots_.end() ? &*found : nullptr;
}

bool SkillPad::covers(const Slot& slot, Point onStage) const {
  // The edge counts: with a radius of 50, an offset of (30, 40) has length 50 and is covered.
  return (toLocal(onStage) - slot.position).length() <= slot.radius;
}

void SkillPad::showEnergy(double energy) {
  for (const Slot& slot : slots_) {
    if (slot.button) slot.button->setAffordable(energy >= slot.cost);
  }
}

void SkillPad::execSkill(const Id& skill, double cooldownSeconds) {
  const auto slot = std::ranges::find(slots_, skill, &Slot::skill);
  if (slot != slots_.end() && slot->button) slot->button->sweep(cooldownSeconds);
}

void SkillPad::setSweepsPaused(bool paused) {
  for (const Slot& slot : slots_) {
    if (slot.button) slot.button->setSweepPaused(paused);
  }
}

}  // namespace zumel

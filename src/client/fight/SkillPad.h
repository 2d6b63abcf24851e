// The attack button with the skill buttons around it. It only shows them, and knows where they are:
// the stick follows the fingers.
#pragma once

#include <array>
#include <optional>

#include "base/Id.h"
#include "engine/Node.h"

namespace zumel {

class SkillButton;
class Template;

class SkillPad : public NodeOf<SkillPad> {
 public:
  // Rows of "Skill"; "" for none.
  struct Skills {
    Id attack;
    std::array<Id, 3> active;
    Id ultimate;
    Id forward;
  };

  enum class Place { Attack, Skill1, Skill2, Skill3, Ultimate, Forward };

  struct Slot {
    Place place;
    Id skill;
    Point position;  // From the pad's own.
    double radius = 50;
    double cost = 0;  // In energy.
    SkillButton* button = nullptr;
  };

  SkillPad(Engine& engine, const Template& templates, const Skills& skills);

  // In the order in which they take a touch where they overlap; the attack comes first.
  const std::vector<Slot>& slots() const { return slots_; }
  const Slot* slot(Place place) const;
  bool covers(const Slot& slot, Point onStage) const;

  // Greys the skills that cost more.
  void showEnergy(double energy);
  void execSkill(const Id& skill, double cooldownSeconds);
  void setSweepsPaused(bool paused);

 private:
  std::vector<Slot> slots_;
};

}  // namespace zumel
